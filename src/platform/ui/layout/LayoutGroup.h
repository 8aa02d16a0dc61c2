#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/layout/LayoutContent.h"
#include "platform/ui/layout/Placement.h"

class RectTransform;

/// Places the active children of its object. Once it is disabled, they stay where it last put them.
class LayoutGroup : public Component, public LayoutContent {
public:
    static void Describe(Type<LayoutGroup>& type);

    float PreferredWidth() final;
    float PreferredHeight(float width) final;
    void Arrange(Rect area);

    Vec2 Gap() const { return gap; }
    void SetGap(Vec2 value);
    const Edges& Padding() const { return padding; }
    void SetPadding(Edges value);

protected:
    using Items = std::vector<RectTransform*>;

    explicit LayoutGroup(Vec2 defaultAlign) : align{defaultAlign} {}

    void Invalidate();
    /// A rectangle of `size` in `area`, where `align` puts it.
    Rect Aligned(Vec2 size, Rect area) const;

    Vec2 gap{0};
    Alignment align;

private:
    void OnEnable() override { Invalidate(); }

    // All three leave out the padding, and are asked only when there are items.
    virtual float ItemsWidth(const Items& items) const = 0;
    virtual float ItemsHeight(const Items& items, float width) const = 0;
    virtual void PlaceItems(const Items& items, Rect area) const = 0;

    Items ActiveItems() const;

    Edges padding;
};
