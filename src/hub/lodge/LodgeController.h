#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class CameraFollow;
class CookingWindow;
class Image;
class Movement;
class SpriteRenderer;
class Transition;

/// The lodge scene's controller: it walks the player through a row of areas, swapping them behind a fade, and holds
/// the lodge's windows for what opens them.
class LodgeController final : public Component {
public:
    static void Describe(Type<LodgeController>& type);

    static inline Ref<LodgeController> instance;

    /// Swaps to the area of that name behind a fade; a name of no area does nothing.
    void ChangeArea(const std::string& target);
    /// Covers the screen over half the time, runs `onFade` behind it and uncovers it again, whatever `onFade` does.
    void FadeInOut(float duration, std::function<void()> onFade);

    Ref<Movement> PlayerMovement() const;
    Ref<SceneObject> CurrentArea() const { return currentArea; }

    /// The walking player; its first child is the hero's model.
    Ref<SceneObject> player;
    std::vector<Ref<SceneObject>> areas;
    Ref<SpriteRenderer> bg;
    Ref<CameraFollow> cameraFollow;
    Ref<Image> fade;
    Ref<Button> warpButtonPref;
    Ref<SceneObject> warpMenu;
    Ref<SceneObject> wipNoticeWindow;
    Ref<SceneObject> plantWindow;
    Ref<SceneObject> deliveryWindow;
    Ref<CookingWindow> cookingWindow;
    Ref<Transition> controlsTransition;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void PutModel();
    void MakeWarpButtons();
    void Swap(const Ref<SceneObject>& area, const std::string& target);
    void PlaceArrival(const std::string& lastArea);
    bool ControlBlocked() const;

    static constexpr float areaFade = 1;
    static constexpr float cameraSettle = 0.05f;

    Ref<SceneObject> currentArea;
    std::string firstArea = "Living Room Area";
    /// Shown as it is instead of the areas, while one is worked on.
    Ref<SceneObject> testingArea;
    bool fading = false;
    bool blocked = false;
};
