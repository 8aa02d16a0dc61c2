#pragma once

/// What a component implements to give its element a size where the template says "auto". When an answer changes, it
/// calls `RectTransform::InvalidateLayout`.
class LayoutContent {
public:
    /// The width that it would like if nothing limited it.
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    ~LayoutContent() = default;
};
