#pragma once

#include "platform/scene/Component.h"

class Button;
class Canvas;
class Image;
class SortingGroup;

/// The full view of a portrait: it grows from its place into the window's frame, above everything, and goes back on
/// `Close`.
class PortraitCharacter final : public Component {
public:
    static void Describe(Type<PortraitCharacter>& type);

    void Close();

    /// Above the screens around it while it is zoomed.
    static constexpr int zoomedOrder = 14;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Image> characterPortrait;
    Ref<Image> image;
    Ref<Button> fullButton;
    Ref<SceneObject> duplicateCharacter;
    Ref<Canvas> canvas;
    Ref<SortingGroup> riggedPortrait;
    int lastOrder = 0;
};
