#include "combat/player/StageKeys.h"

#include <array>

#include "combat/weapons/WeaponButton.h"
#include "platform/input/Input.h"
#include "platform/ui/controls/Button.h"

REGISTER_TYPE(StageKeys);

namespace {

constexpr std::array slotKeys{Key::j, Key::k, Key::l};

void Tap(const Ref<Button>& button, Key key) {
    if (Input::WasPressed(key) && button && button->Self().IsActiveInHierarchy()) button->Click();
}

}  // namespace

void StageKeys::Describe(Type<StageKeys>& type) {
    type.Field("slotButtons", &StageKeys::slotButtons);
    type.Field("singleButton", &StageKeys::singleButton);
    type.Field("dashButton", &StageKeys::dashButton);
    type.Field("ultimateButton", &StageKeys::ultimateButton);
    type.Field("pickupButton", &StageKeys::pickupButton);
}

void StageKeys::OnUpdate() {
    // While the stage stands still (a pause, a cut-in) its controls lie under a window: a key only lets go.
    const bool frozen = Time::Scale() == 0;
    for (size_t slot = 0; slot < slotButtons.size() && slot < slotKeys.size(); ++slot)
        Hold(slotButtons[slot], slotKeys[slot], frozen);
    // It shows only while the slots are hidden, so the key is never held on both.
    Hold(singleButton, slotKeys[0], frozen);
    if (frozen) return;
    Tap(dashButton, Key::space);
    Tap(ultimateButton, Key::u);
    Tap(pickupButton, Key::e);
}

void StageKeys::Hold(const Ref<WeaponButton>& button, Key key, bool frozen) {
    if (!button) return;
    if (Input::WasReleased(key) && button->IsHeld()) button->Press(false);
    if (!frozen && Input::WasPressed(key) && button->Self().IsActiveInHierarchy()) button->Press(true);
}
