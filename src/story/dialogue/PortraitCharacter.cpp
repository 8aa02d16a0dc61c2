/*
 * Shows a portrait in full view by moving the portrait itself, not a copy of it. Enabling the
 * component morphs it onto the rectangle of `image` and raises its drawing order; `Close` morphs
 * it back and, once that movement is over, undoes the other changes. In between, an inactive
 * duplicate beside the portrait keeps the place to return to.
 */
#include "story/dialogue/PortraitCharacter.h"

#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/controls/Button.h"

REGISTER_TYPE(PortraitCharacter);

namespace {

constexpr float zoomSeconds = 0.5f;

}  // namespace

void PortraitCharacter::Describe(Type<PortraitCharacter>& type) {
    type.Field("characterPortrait", &PortraitCharacter::characterPortrait);
    type.Field("image", &PortraitCharacter::image);
    type.Field("fullButton", &PortraitCharacter::fullButton);
    type.Action("Close", &PortraitCharacter::Close);
}

void PortraitCharacter::OnCreate() {
    image->SetEnabled(false);
    canvas = characterPortrait->Self().GetOrAddComponent<Canvas>();
}

void PortraitCharacter::OnEnable() {
    // Until the portrait is back in its place, which `Close` waits for.
    if (fullButton) fullButton->SetEnabled(false);
    // A portrait without a sorting group leaves this empty, and then the steps for the rig are
    // skipped here and in `Close`.
    riggedPortrait = characterPortrait->Self().GetComponentInChildren<SortingGroup>();
    image->SetSprite(characterPortrait->GetSprite());
    // Copied before the morph starts, while the portrait still has its own rectangle, and under
    // the same parent, so that `Close` can morph back onto it.
    duplicateCharacter = Spawn(Ref<SceneObject>(&characterPortrait->Self()), characterPortrait->Self().Parent());
    duplicateCharacter->SetSiblingIndex(characterPortrait->Self().SiblingIndex());
    duplicateCharacter->SetActive(false);
    Tweens::Morph(*characterPortrait->GetComponent<RectTransform>(), *image->GetComponent<RectTransform>(),
                  zoomSeconds);
    characterPortrait->SetHittable(false);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(zoomedOrder);
    if (riggedPortrait) {
        // Read before it is overwritten, since `Close` gives this order back.
        lastOrder = riggedPortrait->Order();
        riggedPortrait->SetOrder(zoomedOrder);
    }
}

void PortraitCharacter::Close() {
    if (duplicateCharacter)
        Tweens::Morph(*characterPortrait->GetComponent<RectTransform>(),
                      *duplicateCharacter->GetComponent<RectTransform>(), zoomSeconds);
    if (const Ref<Transition> window = GetComponent<Transition>()) window->OutTransition(false);
    // On the hub, which outlives the window that this closes.
    DataStorage::instance->Delay(zoomSeconds, [portrait = characterPortrait, canvas = canvas, rig = riggedPortrait,
                                               order = lastOrder, button = fullButton, copy = duplicateCharacter] {
        // The callback holds its own refs and not `this`, so it can run after this component is
        // gone; each ref is tested before use.
        if (canvas) canvas->SetOverrideSorting(false);
        if (portrait) portrait->SetHittable(true);
        if (rig) rig->SetOrder(order);
        if (button) button->SetEnabled(true);
        if (copy) copy->Destroy();
    });
}
