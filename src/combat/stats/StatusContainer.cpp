/*
 * Turns stat text into records and keeps the stats that live in other components in step with the
 * fighter's record. `FindPeers` collects the components, then `RefreshData` takes back the earlier
 * pushes and applies the values that hold now. `addedValues` is the ledger between the two: it
 * must match exactly what `Push` has put into the components, or the next refresh leaves a
 * remainder behind. Changes to the lists in `data` therefore need a refresh before movement speed,
 * experience, charge gain or defense follow them.
 */
#include "combat/stats/StatusContainer.h"

#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/skills/ConditionedStats.h"
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/units/Unit.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/ExpBase.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"

REGISTER_TYPE(StatusContainer);

namespace {

constexpr float secondChanceVfxHeight = 4;

/// A name of the enumeration in any letter case and with blanks around it, or the position of a value.
template <class Enum>
std::optional<Enum> ParseKind(std::string_view name) {
    const std::string_view trimmed = Text::Trim(name);
    // The name is tried before the position. With five names, "0" to "4" are taken as positions,
    // while "5" and "-1" give none.
    if (const auto kind = ParseEnum<Enum>(trimmed, true)) return kind;
    const auto position = Numbers::ParseInt(trimmed);
    if (position && *position >= 0 && static_cast<size_t>(*position) < enumNames<Enum>.size())
        return static_cast<Enum>(*position);
    return std::nullopt;
}

/// A cell's number, 0 when the field is missing or no number.
float FieldValue(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? Numbers::ParseFloat(fields[index]).value_or(0) : 0;
}

}  // namespace

void StatusContainer::Describe(Type<StatusContainer>& type) {
    type.Field("data", &StatusContainer::data);
}

std::optional<StatusContainerData> StatusContainer::ParseStatusData(std::string_view statusData) {
    if (statusData.empty()) return std::nullopt;
    StatusContainerData data;
    for (const std::string& entry : Text::Split(statusData, ',')) {
        const std::vector<std::string> fields = Text::Split(entry, ';');
        const std::string& name = fields.at(0);
        // The order decides between equal names: skill id, then stat kind, then status effect. A
        // bare number within the range of `StatusType` is thus read as a stat and does not reach
        // the effects. The entry "burn;0.5;0.1;3", when no skill or stat has that name, becomes a
        // burn with chance 0.5, value 0.1 and duration 3; fields left out count as 0.
        if (const Ref<SkillStatus> skill = SkillStatus::GetSkillStatus(name)) {
            data.skillStatuses.push_back(skill);
        } else if (const auto kind = ParseKind<StatusType>(name)) {
            data.statusValues.push_back(std::make_shared<StatusValue>(*kind, FieldValue(fields, 1)));
        } else if (const auto effect = ParseKind<StatusEffectType>(name)) {
            data.statusEffectValues.push_back(std::make_shared<StatusEffectValue>(StatusEffectValue{
                .statusEffectType = *effect,
                .chance = FieldValue(fields, 1),
                .value = FieldValue(fields, 2),
                .duration = FieldValue(fields, 3),
            }));
        } else {
            Log::Error("Unregistered status: {}", name);
        }
    }
    return data;
}

void StatusContainer::OnCreate() {
    FindPeers();
    // Must come before the refresh: the skills test their conditions against this container.
    data.statusContainer = this;
    RefreshData();
}

void StatusContainer::OnStart() {
    FindPeers();
    RefreshData();
}

void StatusContainer::FindPeers() {
    if (!movement) movement = GetComponent<Movement>();
    if (!unit) {
        unit = GetComponent<Unit>();
        // Subscribing inside this branch keeps it to one subscription, although `FindPeers` runs
        // both on creation and on start.
        if (unit) unit->onDamaged.Subscribe(this, [this] { data.TriggerBuff(SkillTriggerType::damaged, nullptr, 0); });
    }
    // An object without a unit gets no further peers, not even a weapon controller.
    if (!unit) return;
    if (!weaponController) weaponController = GetComponent<WeaponController>();
    if (!statusEffectController) statusEffectController = GetComponent<StatusEffectController>();
    if (GetComponent<PlayerController>()) {
        if (!ultimateTrigger) ultimateTrigger = GetComponent<UltimateTrigger>();
        if (!expGameplay) expGameplay = GetComponent<ExpBase>();
    }
}

int StatusContainer::SecondChance() const {
    return TruncateToInt(data.GetTotalValue(StatusType::secondChance));
}

void StatusContainer::RefreshData() {
    // The old pushes go first; otherwise every refresh would add the same bonuses once more.
    ClearAddedValues();
    for (const auto& effect : data.statusEffectValues) {
        // `StatusEffectController` builds its key from this id, so effects of different owners run
        // side by side. The entry is shared with the record it came from, and an id once set is
        // kept.
        if (effect->id.empty()) effect->id = Name();
    }
    // `init` is true because these values are already in the data or belong to a skill; with false
    // each refresh would store them again.
    for (auto& value : data.GetAllStatusValues()) AddStatusValue(std::move(value), true);
}

void StatusContainer::ClearAddedValues() {
    for (const auto& [kind, amount] : addedValues) Push(kind, -amount);
    addedValues.Clear();
}

// Does not touch `addedValues`; the callers keep the ledger right. Kinds without a case here have
// no receiver and take effect when somebody asks for a total.
void StatusContainer::Push(StatusType statusType, float value) {
    switch (statusType) {
        case StatusType::movementSpeed:
            if (movement) movement->speedMultiplier += value;
            break;
        case StatusType::exp:
            if (expGameplay) expGameplay->multiplier += value;
            break;
        case StatusType::mpGain:
            if (ultimateTrigger) ultimateTrigger->skillChargeMultiplier += value;
            break;
        case StatusType::defense:
            if (unit) unit->defense += value;
            break;
        default: break;
    }
}

void StatusContainer::AddStatusValue(std::shared_ptr<StatusValue> statusValue, bool init) {
    if (!init) data.statusValues.push_back(statusValue);
    const StatusType kind = statusValue->statusType;
    // A value counts as received only if its component is there. Recording a push that reached
    // nobody would subtract it from a component found later: speed 0.2 noted without a `movement`
    // would leave the one found on start at 0.2 too little.
    const bool received = (kind == StatusType::movementSpeed && movement) || (kind == StatusType::exp && expGameplay) ||
                          (kind == StatusType::mpGain && ultimateTrigger) || (kind == StatusType::defense && unit);
    if (received) {
        Push(kind, statusValue->value);
        addedValues[kind] += statusValue->value;
    } else if (kind == StatusType::secondChance && statusValue->value > 0 && unit) {
        // Nothing in this class takes the hook off again. It asks for the total on every health
        // change, so it passes changes through unaltered once the stat is gone.
        unit->calcHealthChange = [this](float change, std::string_view) { return SecondChanceHook(change); };
    }
}

void StatusContainer::RemoveStatusValue(const StatusValue& statusValue) {
    AddStatusValue(std::make_shared<StatusValue>(statusValue.statusType, -statusValue.value), false);
}

void StatusContainer::CombineStatusData(const StatusContainerData& otherData) {
    data.Combine(&otherData);
    RefreshData();
}

void StatusContainer::SeperateStatusData(const StatusContainerData& otherData) {
    data.Seperate(otherData);
    // The refresh undoes the pushes from `addedValues` and not from the lists, so the lists may
    // already have lost the entries.
    RefreshData();
}

void StatusContainer::Clear() {
    ClearAddedValues();
    data.statusValues.clear();
    data.statusEffectValues.clear();
    data.skillStatuses.clear();
}

void StatusContainer::ParseStatusData(std::string_view statusData, bool append) {
    const std::optional<StatusContainerData> parsed = ParseStatusData(statusData);
    // Empty text leaves the data as it is, even when `append` is false. Text with nothing but
    // unknown names still gives a record, an empty one, and so clears the data.
    if (!parsed) return;
    if (!append) Clear();
    CombineStatusData(*parsed);
}

float StatusContainer::SecondChanceHook(float change) {
    // Steps in only for a change that would bring health to 0 or below. At health 30 a change of
    // -50 would give -20, so -29 is returned instead and 1 health is left.
    if (SecondChance() - secondChanceUsed <= 0 || unit->Health() + change > 0) return change;
    ++secondChanceUsed;
    if (const Ref<SceneObject>& vfx = GlobalReferences::Instance().secondChanceVFX)
        Spawn(vfx, Self().Position() + Vec3(0, secondChanceVfxHeight, 0), vfx->Rotation());
    return -(unit->Health() - 1);
}
