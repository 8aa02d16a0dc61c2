/*
 * Runs timed status effects on a fighter. `ApplyStatusEffect` rolls each effect's chance, scales a
 * copy by the giver's bonuses and hands it to `AddStatus`, which either renews a running effect or
 * starts a `StatusBehaviour` routine for it. The routine changes a stat or ticks on health until
 * the time is up, then undoes its change and removes its entry. The two sides meet in `afflicted`,
 * keyed by source and effect type: the routine reads its start time and base value from there at
 * every step.
 */
#include "combat/stats/StatusEffectController.h"

#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/GlobalRandom.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Spawn.h"

REGISTER_TYPE(StatusEffectController);

namespace {

constexpr float tickSeconds = 1;

/// The attacker's stat that strengthens an effect, for those that have one.
std::optional<StatusType> BonusOf(StatusEffectType type) {
    switch (type) {
        case StatusEffectType::burn: return StatusType::burnBonus;
        case StatusEffectType::freeze: return StatusType::freezeBonus;
        case StatusEffectType::poison: return StatusType::poisonBonus;
        case StatusEffectType::bleed: return StatusType::bleedBonus;
        default: return std::nullopt;
    }
}

/// The stat that an effect changes while it runs, for those that change one.
std::shared_ptr<StatusValue> TemporaryStat(const StatusEffectValue& effect) {
    switch (effect.statusEffectType) {
        case StatusEffectType::freeze:
        // Freeze and slow share one rule: a value of 0.3 becomes -0.3 movement speed.
        case StatusEffectType::slow: return std::make_shared<StatusValue>(StatusType::movementSpeed, -effect.value);
        case StatusEffectType::speed: return std::make_shared<StatusValue>(StatusType::movementSpeed, effect.value);
        case StatusEffectType::strength: return std::make_shared<StatusValue>(StatusType::attack, effect.value);
        case StatusEffectType::attackSpeed: return std::make_shared<StatusValue>(StatusType::attackSpeed, effect.value);
        default: return nullptr;
    }
}

/// The sign of an effect's tick on health: damage, healing or none.
int TickSign(StatusEffectType type) {
    switch (type) {
        case StatusEffectType::burn:
        case StatusEffectType::poison:
        case StatusEffectType::bleed: return -1;
        case StatusEffectType::regenerate: return 1;
        // Effects without a tick still run their routine, for their visual, their stat and the
        // time they stay listed.
        default: return 0;
    }
}

}  // namespace

void StatusEffectController::Describe(Type<StatusEffectController>&) {}

void StatusEffectController::OnCreate() {
    // Added when missing, because the routine uses the container without a check. The unit may be
    // absent and is tested before each use.
    statusContainer = Self().GetOrAddComponent<StatusContainer>();
    unit = GetComponent<Unit>();
}

void StatusEffectController::OnStart() {
    if (!unit) unit = GetComponent<Unit>();
}

bool StatusEffectController::IsAfflicted(StatusEffectType statusEffectType) const {
    for (const auto& [key, detail] : afflicted) {
        // The map cannot be asked directly, as its keys also contain the source.
        if (detail.statusEffectValue->statusEffectType == statusEffectType) return true;
    }
    return false;
}

void StatusEffectController::ApplyStatusEffect(const StatusContainerData& statusData, float baseValue,
                                               const std::vector<std::shared_ptr<StatusEffectValue>>* list) {
    // A given `list` replaces the record's effects altogether. Otherwise the skills' entries are
    // tested with this fighter as the target.
    const std::vector<std::shared_ptr<StatusEffectValue>> own =
        list ? std::vector<std::shared_ptr<StatusEffectValue>>()
             : statusData.GetAllStatusEffectValues(statusContainer.Get());
    for (const auto& effect : list ? *list : own) {
        if (GlobalRandom::Generator().Value() > effect->chance) continue;
        const std::string source = effect->id.empty() ? Name() : effect->id;
        // The entry is shared with the giver's record. Scaling it in place would raise it again on
        // every hit, so the bonus goes into a copy.
        auto copy = std::make_shared<StatusEffectValue>(*effect);
        copy->id.clear();
        const StatusEffectType type = effect->statusEffectType;
        // Acts on the player whichever fighter this controller belongs to, and leaves no entry in
        // `afflicted`.
        if (type == StatusEffectType::disableWeapon) {
            if (const Ref<PlayerController> player = PlayerController::Instance()) player->DisableWeapon();
            continue;
        }
        // A burn of 0.1 with a total `burnBonus` of 0.5 becomes 0.1 * 1.5 = 0.15.
        if (const auto bonus = BonusOf(type)) copy->value = effect->value * (1 + statusData.GetTotalValue(*bonus));
        if (type == StatusEffectType::regenerate && unit) baseValue = unit->GetMaxHealth();
        // Both heals take effect here at once and still go on to `AddStatus`, so they show their
        // visual and count as afflicted for their duration.
        if (type == StatusEffectType::healByMaxHp && unit)
            unit->AddHealth(unit->GetMaxHealth() * effect->value, EnumName(type), EnumName(type));
        if (type == StatusEffectType::healByDamage && unit)
            unit->AddHealth(baseValue * effect->value, EnumName(type), EnumName(type));
        AddStatus(source + std::string(EnumName(type)), std::move(copy), baseValue);
    }
}

void StatusEffectController::AddStatus(const std::string& statKey, std::shared_ptr<StatusEffectValue> statVal,
                                       float baseValue) {
    // The same effect from the same source does not stack. Its clock starts again and the base
    // value is replaced, while the running copy keeps its value and duration and the new one is
    // dropped. A 3 second effect from second 0, renewed at second 2, is due at second 5.
    if (AfflictDetail* running = afflicted.Find(statKey)) {
        running->startTime = Time::Now();
        running->baseValue = baseValue;
        return;
    }
    afflicted.Add(statKey, {.startTime = Time::Now(), .statusEffectValue = std::move(statVal), .baseValue = baseValue});
    // The entry has to be in the map first, since the routine looks itself up by its key.
    afflicted.At(statKey).routine = StartRoutine(StatusBehaviour(statKey));
}

// The key is taken by value: a coroutine outlives the call that started it, and a reference could
// dangle after the first wait.
Routine StatusEffectController::StatusBehaviour(std::string statKey) {
    const std::shared_ptr<StatusEffectValue> effect = afflicted.At(statKey).statusEffectValue;
    const StatusEffectType type = effect->statusEffectType;
    const std::string_view name = EnumName(type);

    Ref<SceneObject> vfx;
    if (const Ref<SceneObject> shown = GlobalReferences::Instance().statusEffectVFX.ValueOr(type))
        vfx = Spawn(shown, Self());
    const std::shared_ptr<StatusValue> stat = TemporaryStat(*effect);
    // Stored in the data and not just pushed, so that the change survives a refresh during the
    // effect and counts in the totals.
    if (stat) statusContainer->AddStatusValue(stat, false);

    const float start = Time::Now();
    float elapsed = 0;
    const auto running = [&] {
        // Looked up anew on each call, so that a renewal by `AddStatus` prolongs the loop.
        const AfflictDetail& detail = afflicted.At(statKey);
        return start + elapsed <= detail.startTime + effect->duration;
    };
    // Time advances in whole ticks, and the end is noticed only after a wait. With a duration of 3
    // the ticks fall at seconds 1, 2 and 3, and the loop ends at second 4, when a changed stat is
    // taken back as well.
    while (running()) {
        co_await Wait::Seconds(tickSeconds);
        elapsed += tickSeconds;
        const int sign = TickSign(type);
        if (running() && sign != 0 && unit) {
            // A base value of 40 and an effect value of 0.15 take 6 health per tick.
            unit->AddHealth(sign * afflicted.At(statKey).baseValue * effect->value, name, name);
        }
    }

    // Taken out by identity, so an equal value from another effect stays. The refresh then
    // withdraws the pushed part, which erasing alone would leave in the component.
    if (stat) std::erase(statusContainer->data.statusValues, stat);
    statusContainer->RefreshData();
    if (vfx) vfx->Destroy();
    // Comes after the loop, which needs the entry. From here on the same key starts a new routine
    // instead of renewing this one.
    afflicted.Erase(statKey);
}
