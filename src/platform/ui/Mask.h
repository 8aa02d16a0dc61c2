#pragma once

#include "platform/scene/Component.h"

/// Hides whatever its children draw outside the element's rectangle, and keeps touches there from them.
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type);

    /// Cuts to the outline of the element's own graphic instead, which costs more draw calls.
    bool shaped = false;
    /// Whether that graphic is drawn as well.
    bool showShape = true;
};
