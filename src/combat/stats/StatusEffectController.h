#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/stats/StatusEffectValue.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

class StatusContainer;
struct StatusContainerData;
class Unit;

/// A status effect running on a fighter.
struct AfflictDetail {
    /// Game time of the last application.
    float startTime = 0;
    RoutineHandle routine;
    /// As first applied: a refresh only moves the end.
    std::shared_ptr<StatusEffectValue> statusEffectValue;
    /// What the ticks are a fraction of: the hit's damage, or the fighter's max health.
    float baseValue = 0;
};

/// Runs the status effects that hits and skills inflict on a fighter. Each ticks once a second under a key of its
/// source and type, so that a repeat refreshes it while other sources stack.
class StatusEffectController final : public Component {
public:
    static void Describe(Type<StatusEffectController>& type);

    /// Tries each effect (none: those that `statusData` inflicts on this fighter), with `baseValue` the hit's damage.
    void ApplyStatusEffect(const StatusContainerData& statusData, float baseValue,
                           const std::vector<std::shared_ptr<StatusEffectValue>>* statusEffectValues = nullptr);
    /// Starts an affliction under `statKey`, or moves the end of the one running there.
    void AddStatus(const std::string& statKey, std::shared_ptr<StatusEffectValue> statVal, float baseValue);
    /// Whether an affliction of this type runs, from whatever source.
    bool IsAfflicted(StatusEffectType statusEffectType) const;

    OrderedMap<std::string, AfflictDetail> afflicted;
    Ref<StatusContainer> statusContainer;
    Ref<Unit> unit;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine StatusBehaviour(std::string statKey);
};
