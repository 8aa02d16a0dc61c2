#pragma once

#include <string>

/// The names of the functions on a call stack, a frame a line, innermost first.
namespace StackTrace {

/// The caller's stack.
std::string Here();
/// The stack at the throw of the exception that is being handled; the caller's own when that is not known.
std::string OfCurrentException();

}  // namespace StackTrace
