#pragma once

#include "platform/core/types/TextForm.h"

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Written "center", "left", "top-right" and so on,
/// or as two numbers.
struct Alignment {
    Vec2 point{0.5f};
};

/// The part of its parent that an element hangs on. Where `min` and `max` differ, the element stretches between them.
/// Written as an `Alignment`; as "stretch", "stretch-x" or "stretch-y"; as "stretch-top", "-bottom", "-left" or
/// "-right" for a strip along that edge; or as four numbers.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

/// A width or a height: a number, "auto" for what the content needs, or "fill" for the room that there is.
struct Length {
    enum class Mode { fixed, content, fill };

    static constexpr Length Auto() { return {Mode::content}; }
    static constexpr Length Fixed(float value) { return {Mode::fixed, value}; }

    Mode mode = Mode::content;
    float value = 0;

    bool IsFixed() const { return mode == Mode::fixed; }
    bool Fills() const { return mode == Mode::fill; }
    bool operator==(const Length&) const = default;
};

/// A width and a height. One length stands for both.
struct Extent {
    Length width;
    Length height;

    const Length& operator[](int axis) const { return axis == 0 ? width : height; }
};

/// Room along the four sides. Written as one number, as "across down", or as "left top right bottom".
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
    Rect Grow(Rect area) const { return {area.min - Vec2(left, bottom), area.max + Vec2(right, top)}; }
};

DECLARE_TEXT_FORM(Alignment);
DECLARE_TEXT_FORM(Anchors);
DECLARE_TEXT_FORM(Length);
DECLARE_TEXT_FORM(Extent);
DECLARE_TEXT_FORM(Edges);
