#pragma once

#include <array>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class Image;
class RectTransform;

/// The graphics switch, between quality 2 (30 frames a second) and 3 (60).
class QualityButton final : public Component {
public:
    static void Describe(Type<QualityButton>& type);
    /// Adopts the stored level before the first scene.
    static void Init();

    void Switch();

    static constexpr std::string_view qualityKey = "quality";

private:
    void OnStart() override { Refresh(); }
    void Refresh();

    Ref<RectTransform> bottomPosition;
    Ref<RectTransform> topPosition;
    std::array<Color, 4> qualityColors{Color{1, 0, 0, 1}, Color{1, 235 / 255.0f, 4 / 255.0f, 1}, Color{1, 0, 0, 1},
                                       Color{0, 0, 1, 1}};
    int totalQuality = 4;
    Ref<Image> handler;
};
