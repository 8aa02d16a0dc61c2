#include "combat/ultimate/UltimateTrigger.h"

#include <algorithm>

#include "platform/ui/Image.h"

REGISTER_TYPE(UltimateTrigger);

void UltimateTrigger::Describe(Type<UltimateTrigger>& type) {
    type.Field("skillChargeUI", &UltimateTrigger::skillChargeUI);
    type.Field("skillButton", &UltimateTrigger::skillButton);
}

void UltimateTrigger::OnCreate() {
    SetSkillCharge(skillCharge);
}

void UltimateTrigger::SetSkillCharge(float value) {
    if (value > skillCharge) value = skillCharge + (value - skillCharge) * skillChargeMultiplier;
    skillCharge = std::clamp(value, 0.0f, 1.0f);
    if (skillButton) skillButton->SetActive(skillCharge >= 1);
    if (skillChargeUI) skillChargeUI->SetFillAmount(skillCharge);
}
