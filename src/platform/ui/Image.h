#pragma once

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/layout/LayoutContent.h"

class Sprite;

/// The side from which a filled image grows; the radial kinds sweep round from the top.
enum class FillFrom { left, right, bottom, top, clockwise, counterClockwise };

/// Shows a sprite, nine-sliced when it has borders. Without one it is a plain colour or, with `keepAspect`, nothing.
class Image final : public Graphic, public LayoutContent {
public:
    static void Describe(Type<Image>& type);

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value);
    /// Shows a sprite made at run time, and keeps it alive.
    void SetOwnedSprite(std::shared_ptr<Sprite> value);
    /// A look that stands in for the sprite until it is set to none, such as that of a chosen tab.
    Ref<Sprite> OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(Ref<Sprite> value) { overrideSprite = std::move(value); }
    /// Shows `disabledSprite` or, without one, turns grey.
    void SetDisabledLook(bool value) { looksDisabled = value; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }
    void SetKeepAspect(bool value);
    /// Fixes the element at the size that the sprite was drawn at.
    void SetNativeSize();

    void Draw(Batcher& batcher, Rect area) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

private:
    const Sprite* ShownSprite() const;
    void DrawStraight(Batcher& batcher, const Sprite* shown, Rect area, const Paint& paint) const;
    void DrawRadial(Batcher& batcher, const Sprite* shown, Rect area, const Paint& paint) const;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    Ref<Sprite> disabledSprite;
    bool keepAspect = false;
    bool tiled = false;
    /// Scales the borders of a nine-slice, or the tiles.
    float borderScale = 1;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::left;

    std::shared_ptr<Sprite> ownedSprite;
    bool looksDisabled = false;
};
