#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Something that the game takes from outside, with what it does with bytes from there. The fuzzers feed it random
/// bytes, and the ordinary tests the samples in `corpus/<name>`. Bad input may end in the errors that the game expects
/// of it; any other exception, and a broken promise reported by `Fail`, is a fault.
struct FuzzTarget {
    const char* name;
    void (*take)(std::string_view bytes);
};

/// Thrown for a promise that the bytes broke.
class FuzzFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace FuzzTargets {

/// Each target needs the data hub to have loaded a record first.
const std::vector<FuzzTarget>& All();
const FuzzTarget* Find(std::string_view name);
/// For a static `FuzzTarget` of a source file under fuzz/.
bool Add(FuzzTarget target);

}  // namespace FuzzTargets
