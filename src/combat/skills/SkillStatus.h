#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/skills/ConditionedStats.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/types/Type.h"

/// A skill: entries that add stats and effects to its owner under conditions, and fire buffs and actions on events.
/// An asset of the resource folder "Skill Status", found by its id.
class SkillStatus final : public DataAsset {
public:
    static void Describe(Type<SkillStatus>& type);

    /// None for an id that no skill has.
    static Ref<SkillStatus> GetSkillStatus(std::string_view id);
    /// Reads every skill of the folder; of two with one id the first stays, and the second is logged.
    static void InitAllSkillStatus();
    /// The descriptions of the skills one after the other.
    static std::string PrintAll(const std::vector<Ref<SkillStatus>>& inputSkillStatuses);

    /// Fills each placeholder such as "{conditionedStat[0].data.statusValues[0].value%}" with the value at its path
    /// from `startObj`. A "#" in the path runs over the indexes 0 to 8, joined by the separator behind a ",". A path
    /// that leads nowhere ends its placeholder with what it has gathered.
    template <class T>
    static std::string ReplaceFieldsInString(std::string_view text, const T& startObj) {
        return ReplaceFieldsInString(text, const_cast<T*>(&startObj), TypeOf<T>());
    }
    /// Reads the value at a path such as "conditionedStat[0].data.statusValues[1].value" from `startObj`, and with "="
    /// and a number behind it first sets that number, which must go to a float. Throws `std::invalid_argument` for a
    /// path that leads nowhere and `std::out_of_range` for an index beyond its list.
    template <class T>
    static std::string GetSetField(std::string_view statement, T& startObj) {
        return GetSetField(statement, &startObj, TypeOf<T>());
    }
    std::string GetSetField(std::string_view statement) { return GetSetField(statement, *this); }

    /// Appends the values of the entries that hold for the owner, without a target.
    void GetAllStatusValues(std::vector<std::shared_ptr<StatusValue>>& list, StatusContainer* statusContainer);
    /// Appends the effects of the entries that hold for the owner against the target.
    void GetAllStatusEffectValues(std::vector<std::shared_ptr<StatusEffectValue>>& list,
                                  StatusContainer* statusContainer, StatusContainer* targetStatus);
    /// The sum of one kind over the entries that hold.
    float GetTotalValue(StatusType statusType, StatusContainer* statusContainer, StatusContainer* targetStatus);
    /// The text "skill_stat " with the id (less a last digit, the talent's level) with its placeholders filled, or
    /// else the entries' descriptions.
    std::string GetDescription() const;

    /// Talent skills end in the talent's level from level 2 on.
    std::string id;
    std::vector<ConditionedStats> conditionedStat;

private:
    static std::string ReplaceFieldsInString(std::string_view text, void* startObj, const ValueType& type);
    static std::string GetSetField(std::string_view statement, void* startObj, const ValueType& type);

    static inline std::optional<OrderedMap<std::string, Ref<SkillStatus>>> allSkillStatuses;
};
