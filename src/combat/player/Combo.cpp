/*
 * Counts hits, shows the count and resets it when the unit is damaged or no hit follows in time.
 * Each AddCombo restarts the countdown, and both the countdown and the damage event end in
 * CancelCombo.
 */
#include "combat/player/Combo.h"

#include "app/audio/AudioPlayer.h"
#include "app/ui/Transition.h"
#include "combat/faces/ExpressionController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/WeaponController.h"
#include "platform/ui/Label.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"

REGISTER_TYPE(Combo);

void Combo::Describe(Type<Combo>& type) {
    type.Field("comboDuration", &Combo::comboDuration);
    type.Field("countText", &Combo::countText);
    type.Field("comboVisual", &Combo::comboVisual);
    type.Field("voicePlayer", &Combo::voicePlayer);
}

void Combo::OnCreate() {
    expression = Self().GetComponentInChildren<ExpressionController>(Inactive::include);
    weaponController = GetComponent<WeaponController>();
    unit = GetComponent<Unit>();
    if (comboVisual) comboVisual->Self().SetActive(false);
    if (unit) unit->onDamaged.Subscribe(this, [this] { CancelCombo(); });
}

void Combo::AddCombo() {
    ++count;
    // The expression is set again on each hit from the 50th on, while the line below is spoken on
    // exactly the 50th, so once a run.
    if (count >= highCombo && expression) expression->ChangeExpression("attack lama");
    if (count == highCombo && voicePlayer) {
        if (const Ref<CharacterInfo> character = CharacterSelect::SelectedCharacter())
            voicePlayer->Play(character->highComboVoice);
    }
    if (comboVisual) comboVisual->StartTransition();
    if (countText) countText->SetText(fmt::format("{} Hit", count));
    // A countdown left over from an older hit would end the run too early.
    fadeCombo.Stop();
    fadeCombo = Delay(comboDuration, [this] { CancelCombo(); });
}

void Combo::CancelCombo() {
    // Damage outside a run must not start the closing transition of a hidden display.
    if (count <= 0) return;
    count = 0;
    if (comboVisual) comboVisual->OutTransition(false);
}
