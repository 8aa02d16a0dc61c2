#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "combat/stats/StatusContainerData.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

class ExpBase;
class Movement;
class StatusEffectController;
class UltimateTrigger;
class Unit;
class WeaponController;

/// A fighter's combined stats: the data of all its sources appended into one record, read through totals. Movement
/// speed, experience gain, ultimate charge gain, defense and second chance it pushes into their components at once.
class StatusContainer final : public Component {
public:
    static void Describe(Type<StatusContainer>& type);

    /// Reads stat text: entries split at ",", fields at ";", each a skill id, a stat kind and its value, or a status
    /// effect with its chance, value and duration. None for an empty text; a name that matches nothing is logged.
    static std::optional<StatusContainerData> ParseStatusData(std::string_view statusData);

    /// Second chances per stage: the total, cut to a whole number.
    int SecondChance() const;

    /// Pushes the stats anew from the data, the skills' entries that hold now included.
    void RefreshData();
    /// Takes back what the container has pushed into other components.
    void ClearAddedValues();
    /// Applies a value; unless `init`, it is also kept in the data for good.
    void AddStatusValue(std::shared_ptr<StatusValue> statusValue, bool init);
    /// Adds a value that cancels this one's amount; the value itself stays in the list.
    void RemoveStatusValue(const StatusValue& statusValue);
    void CombineStatusData(const StatusContainerData& otherData);
    void SeperateStatusData(const StatusContainerData& otherData);
    /// Takes back what was pushed and empties the data, without a refresh. Spent second chances stay spent.
    void Clear();
    std::string Print() const { return data.Print(); }
    /// Reads stat text into the data: appended, or in place of what was there.
    void ParseStatusData(std::string_view statusData, bool append);

    StatusContainerData data;
    Ref<Movement> movement;
    Ref<Unit> unit;
    Ref<WeaponController> weaponController;
    Ref<StatusEffectController> statusEffectController;
    /// Only on the player character.
    Ref<ExpBase> expGameplay;
    /// Only on the player character.
    Ref<UltimateTrigger> ultimateTrigger;
    int secondChanceUsed = 0;
    /// What the container has pushed into other components, per kind.
    OrderedMap<StatusType, float> addedValues;

private:
    void OnCreate() override;
    /// Those that come after the container on its object are found, and receive their stats, when it starts.
    void OnStart() override;
    void FindPeers();
    /// Leaves a fighter at 1 health instead of dying while it has a second chance left.
    float SecondChanceHook(float change);
    void Push(StatusType statusType, float value);
};
