#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/stats/StatusEffectValue.h"
#include "combat/stats/StatusValue.h"
#include "platform/core/types/Type.h"

class SkillStatus;
class StatusContainer;
enum class SkillTriggerType;

/// What one source adds to a fighter: stat values, status effects and skills. The lists share their entries with those
/// that they were combined from, so that a source can take exactly its own out again. Nobody keeps a total: it is asked
/// for when it is needed, so that the skills' conditions count as they stand at that moment.
struct StatusContainerData {
    /// The highest total of `defense`.
    static constexpr float maxDefense = 0.85f;

    static void Describe(Type<StatusContainerData>& type);

    /// The record's own values, then those of the skills' entries that hold for the attached container.
    std::vector<std::shared_ptr<StatusValue>> GetAllStatusValues() const;
    /// The record's own effects, then those of the skills' entries that hold for the container against `targetStatus`.
    std::vector<std::shared_ptr<StatusEffectValue>> GetAllStatusEffectValues(StatusContainer* targetStatus) const;
    /// The sum of the values of one kind, the skills' included once a container is attached; `defense` stops at
    /// `maxDefense`.
    float GetTotalValue(StatusType statusType, StatusContainer* targetStatus = nullptr) const;

    /// Appends other's skills, values and effects to this record's lists.
    StatusContainerData& Combine(const StatusContainerData* otherData);
    /// A new record with this one's container: of other's entries, or a snapshot of this record when there is none.
    [[nodiscard]] StatusContainerData Combined(const StatusContainerData* otherData) const;
    /// Takes one occurrence of each of other's entries out of these lists, found by identity; missing ones are ignored.
    void Seperate(const StatusContainerData& otherData);

    /// Passes an event to every entry of every skill, in order.
    void TriggerBuff(SkillTriggerType triggerType, StatusContainer* targetStatus, float baseValue) const;

    /// One line a stat value, named and signed, for the menus: "Critical Rate +15%".
    std::string ShortPrint() const;
    /// The stat values, effects and skills in words of the player's language, one a line.
    std::string Print() const;

    std::vector<std::shared_ptr<StatusValue>> statusValues;
    std::vector<std::shared_ptr<StatusEffectValue>> statusEffectValues;
    std::vector<Ref<SkillStatus>> skillStatuses;
    /// Whose conditions the skills are tested against; none for a source that is not attached to a fighter.
    Ref<StatusContainer> statusContainer;
};
