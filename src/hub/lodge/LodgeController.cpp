/*
 * Sets up the lodge scene and moves the player between areas. `ChangeArea` looks the area up by
 * name and hands `Swap` to `FadeInOut`, which runs it once the screen is covered; `Swap` replaces
 * the area, background and camera bounds, then `PlaceArrival` positions the player. Each frame
 * `OnUpdate` compares `ControlBlocked` with its last result and pauses or resumes the player's
 * movement when it changes.
 */
#include "hub/lodge/LodgeController.h"

#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "app/widgets/world/SyncSpritePerspective.h"
#include "combat/camera/CameraFollow.h"
#include "combat/movement/Movement.h"
#include "data/utility/ExtendedBehaviour.h"
#include "hub/kitchen/CookingWindow.h"
#include "hub/lodge/WarpPoint.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"

void LodgeController::Describe(Type<LodgeController>& type) {
    type.Field("player", &LodgeController::player);
    type.Field("areas", &LodgeController::areas);
    type.Field("bg", &LodgeController::bg);
    type.Field("cameraFollow", &LodgeController::cameraFollow);
    type.Field("fade", &LodgeController::fade);
    type.Field("warpButtonPref", &LodgeController::warpButtonPref);
    type.Field("warpMenu", &LodgeController::warpMenu);
    type.Field("wipNoticeWindow", &LodgeController::wipNoticeWindow);
    type.Field("plantWindow", &LodgeController::plantWindow);
    type.Field("deliveryWindow", &LodgeController::deliveryWindow);
    type.Field("cookingWindow", &LodgeController::cookingWindow);
    type.Field("firstArea", &LodgeController::firstArea);
    type.Field("testingArea", &LodgeController::testingArea);
    type.Field("controlsTransition", &LodgeController::controlsTransition);
    type.Action("ChangeArea", &LodgeController::ChangeArea);
}
REGISTER_TYPE(LodgeController);

void LodgeController::OnCreate() {
    instance = this;
    fade->Self().SetActive(true);
    // Both are aids to working on one area; the game always opens in the living room.
    firstArea = "Living Room Area";
    testingArea = nullptr;
    // The swap waits for the covering half of the fade, so `currentArea` is still empty when this
    // method returns.
    ChangeArea(firstArea);
    PutModel();
    MakeWarpButtons();
}

void LodgeController::OnDestroy() {
    // Clears the pointer only while it is still this controller's, so that a newer one keeps its
    // place.
    if (instance == this) instance = nullptr;
}

void LodgeController::PutModel() {
    // The old model must be gone before `FindAnimator` runs below.
    if (player->ChildCount() > 0) player->Child(0).DestroyNow();
    const Ref<SceneObject> model = Spawn(CharacterSelect::SelectedCharacter()->pref, player);
    // The first child is the one that this method replaces, so the model has to stand there.
    model->SetSiblingIndex(0);
    model->AddComponent<SyncSpritePerspective>();
    if (const Ref<Movement> movement = PlayerMovement()) movement->FindAnimator();
}

void LodgeController::MakeWarpButtons() {
    for (const Ref<SceneObject>& area : areas) {
        // The template's own parent receives the copies; the template itself is hidden after the
        // loop.
        const Ref<Button> button = Spawn(warpButtonPref, warpButtonPref->Self().Parent());
        button->Self().SetActive(true);
        // The untranslated name is kept for the click, since `ChangeArea` compares it with the
        // areas' names; only the label is translated.
        const std::string name = area->Name();
        if (const Ref<Label> label = button->Self().GetComponentInChildren<Label>()) label->SetText(LanguageController::Translate(name));
        button->onClick.Subscribe(this, [this, name] { ChangeArea(name); });
    }
    warpButtonPref->Self().SetActive(false);
}

Ref<Movement> LodgeController::PlayerMovement() const {
    return player ? player->GetComponent<Movement>() : nullptr;
}

void LodgeController::ChangeArea(const std::string& target) {
    const auto found = std::ranges::find_if(areas, [&](const Ref<SceneObject>& area) { return area->Name() == target; });
    if (found == areas.end()) return;
    // Area and name are captured by value because the swap runs after this call has returned. With
    // `areaFade` at 1, that is half a second later.
    FadeInOut(areaFade, [this, area = *found, target] { Swap(area, target); });
}

void LodgeController::Swap(const Ref<SceneObject>& area, const std::string& target) {
    // Stands for having come from nowhere, so that the first arrival normally falls through to the
    // spawn point.
    std::string lastArea = "-";
    if (testingArea) {
        currentArea = testingArea;
    } else {
        if (currentArea) {
            lastArea = TemplateName(currentArea->Name());
            // Destroyed at once, so that neither the search by name below nor the search for doors
            // in `PlaceArrival` meets the area being left.
            currentArea->DestroyNow();
        }
        // An area already placed in the scene is used as it is; otherwise a copy is spawned.
        const Ref<SceneObject> existing = World::Find(target);
        currentArea = existing ? existing : Spawn(area);
    }
    if (const Ref<SpriteRenderer> picture = currentArea->GetComponent<SpriteRenderer>()) {
        bg->SetSprite(picture->GetSprite());
        bg->SetFlipX(picture->FlipX());
    }
    if (cameraFollow) {
        const float duration = cameraFollow->duration;
        // The follow time is zero while the player is moved to the new area, and gets its former
        // value back after `cameraSettle`.
        cameraFollow->duration = 0;
        cameraFollow->boundaryLeft = currentArea->Find("Walls/Boundary Left");
        cameraFollow->boundaryRight = currentArea->Find("Walls/Boundary Right");
        Delay(cameraSettle, [this, duration] {
            if (cameraFollow) cameraFollow->duration = duration;
        });
    }
    // Comes last because it searches the new area for its doors and spawn point.
    PlaceArrival(lastArea);
}

void LodgeController::PlaceArrival(const std::string& lastArea) {
    Vec3 arrival{0};
    const auto doors = World::FindComponents<WarpPoint>();
    // Looks for the door that leads back: coming from "Living Room Area", the player lands on the
    // door whose `warpTo` is that name. Without such a door the area's "Spawn Point" serves, and
    // without that the origin.
    const auto back = std::ranges::find_if(doors, [&](const Ref<WarpPoint>& door) { return door->warpTo == lastArea; });
    if (back != doors.end()) {
        arrival = (*back)->Self().Position();
    } else if (const Ref<SceneObject> spawn = currentArea->Find("Spawn Point")) {
        arrival = spawn->Position();
    }
    player->SetPosition(arrival);
    if (const Ref<Camera> camera = Camera::Main()) ExtendedBehaviour::SetX(camera->Self(), player->Position().x);
}

void LodgeController::FadeInOut(float duration, std::function<void()> onFade) {
    // Calling an empty `std::function` throws, so a missing callback becomes one that does
    // nothing.
    if (!onFade) onFade = [] {};
    fading = true;
    fade->Self().SetActive(true);
    Tweens::Fade(*fade, 1, duration * 0.5f).OnComplete([this, duration, onFade = std::move(onFade)] {
        ExtendedBehaviour::CallbackWithTryCatch(onFade);
        // The screen is uncovered even when the swap failed, or the lodge would stay dark for good.
        Tween::KillAll(fade);
        Tweens::Fade(*fade, 0, duration * 0.5f).OnComplete([this] {
            // Cleared only when the screen is fully uncovered; until then `ControlBlocked` keeps
            // the player still.
            fading = false;
            fade->Self().SetActive(false);
        });
    });
}

bool LodgeController::ControlBlocked() const {
    if (fading) return true;
    for (const Ref<SceneObject>& window : {wipNoticeWindow, plantWindow, deliveryWindow}) {
        if (window && window->IsActiveInHierarchy()) return true;
    }
    if (cookingWindow && cookingWindow->Self().IsActiveInHierarchy()) return true;
    // The sense is reversed here: the controls being hidden is what blocks.
    if (controlsTransition && !controlsTransition->Self().IsActiveInHierarchy()) return true;
    // An area's own windows stand on a canvas of its own.
    if (!currentArea) return false;
    for (const Ref<Canvas>& canvas : currentArea->GetComponentsInChildren<Canvas>()) {
        // Every direct child of a canvas counts as a window, so one that is left active blocks
        // walking for as long as it is.
        for (const Ref<SceneObject>& window : canvas->Self().Children()) {
            if (window->IsActive()) return true;
        }
    }
    return false;
}

void LodgeController::OnUpdate() {
    const bool nowBlocked = ControlBlocked();
    // Acts on changes only. Setting the pause each frame would undo the one that `Interaction`
    // applies during a hold.
    if (nowBlocked == blocked) return;
    blocked = nowBlocked;
    if (const Ref<Movement> movement = PlayerMovement()) movement->SetPaused(blocked);
}
