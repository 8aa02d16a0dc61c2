/*
 * Compares the unit's health with the last value seen at each health change and, on a fall, fades
 * the emission of the model's sorting group from the flash colour to black.
 */
#include "combat/units/HitFlash.h"

#include "combat/units/Unit.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Tween.h"

REGISTER_TYPE(HitFlash);

void HitFlash::Describe(Type<HitFlash>& type) {
    type.Field("color", &HitFlash::color);
    type.Field("duration", &HitFlash::duration);
    type.Action("Flash", &HitFlash::Flash);
}

void HitFlash::OnStart() {
    unit = Self().GetComponentInParent<Unit>();
    if (!unit) return;
    lastHealth = unit->Health();
    unit->onHealthChanged.Subscribe(this, [this] {
        // The event also comes with gains and unchanged values. Storing each value, gains too,
        // makes 10, 12, 11 flash on the last change.
        if (unit->Health() < lastHealth) Flash();
        lastHealth = unit->Health();
    });
}

void HitFlash::Flash() {
    // A hero's model is put on after the fighter starts.
    if (!group) group = Self().GetComponentInChildren<SortingGroup>();
    if (!group) return;
    // A fade still running would write the emission as well, so it ends before the new one starts.
    Tween::KillAll(group);
    Tween::Between(group, color, Color::Black(), duration, [group = group](Color value) { group->SetEmission(value); });
}
