#pragma once

#include <set>
#include <string>

#include "platform/assets/XmlNode.h"

/// One use of a template: its object, with the user's arguments in place of the "{parameters}".
struct Inclusion {
    /// `user` is the element that includes the template; null when it is loaded for its own sake.
    Inclusion(const std::string& path, const XmlNode* user, const Inclusion* outer);

    /// Whether this is `other` or lies within it. Null stands for the scene around them all.
    static bool IsWithin(const Inclusion* inner, const Inclusion* other);

    XmlNode object;
    /// The attributes of the user that are arguments, not fields.
    std::set<std::string> parameters;
    const Inclusion* outer;
    int depth;
};
