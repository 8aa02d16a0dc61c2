#pragma once

#include "platform/core/Color.h"
#include "platform/render/Sortable.h"

/// Makes a figure of the renderers on and below its object: they are sorted among themselves, by order and then by
/// their local depths, whichever way the figure faces, and drawn together at the group's place. A renderer on another
/// layer than `world`, such as a shadow, keeps its own place.
class SortingGroup final : public Sortable {
public:
    static void Describe(Type<SortingGroup>& type);

    /// Multiplies the colour of every renderer below.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    /// Lights up every sprite of the figure: white for the flash of a hit, black for none.
    Color Emission() const { return emission; }
    void SetEmission(Color value) { emission = value; }

private:
    Color tint = Color::White();
    Color emission = Color::Black();
};
