#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class Image;
class SortingGroup;

/// Keeps an animated portrait placed inside an image as lit, grey or faded as that image and the groups around it.
class AnimatedPortraitColorSync final : public Component {
public:
    static void Describe(Type<AnimatedPortraitColorSync>& type);

    /// The tint at which an animated portrait shows its own colours.
    static constexpr float neutralTint = 0.5f;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Follow();
    Color Wanted() const;

    Ref<Image> parentImage;
    Ref<SortingGroup> riggedPortrait;
    std::vector<Ref<CanvasGroup>> canvasGroups;
    Color colorLastSet{0.001f, 0.001f, 0.001f, 0.001f};
};
