/*
 * Words the error for a `Ref` that reads as none, telling destroyed from absent.
 */
#include "platform/core/Ref.h"

#include <fmt/format.h>

void MissingObject::Throw(std::string_view typeName, bool destroyed) {
    throw MissingObject(destroyed ? fmt::format("A destroyed {} was used", typeName)
                                  : fmt::format("A {} was used where there is none", typeName));
}
