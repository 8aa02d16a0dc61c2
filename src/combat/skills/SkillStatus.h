#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/skills/ConditionedStats.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/OrderedMap.h"

/// A skill: entries that add stats and effects to its owner under conditions. An asset of the resource folder
/// "Skill Status", found by its id.
class SkillStatus final : public DataAsset {
public:
    static void Describe(Type<SkillStatus>& type);

    /// None for an id that no skill has.
    static Ref<SkillStatus> GetSkillStatus(std::string_view id);
    /// Reads every skill of the folder; of two with one id the first stays, and the second is logged.
    static void InitAllSkillStatus();

    /// Reads the value at a path such as "conditionedStat[0].data.statusValues[1].value", and with "=" and a number
    /// behind it first sets that number, which must go to a float. Throws `std::invalid_argument` for a path that
    /// leads nowhere and `std::out_of_range` for an index beyond its list.
    std::string GetSetField(std::string_view statement);

    /// Talent skills end in the talent's level from level 2 on.
    std::string id;
    std::vector<ConditionedStats> conditionedStat;

private:
    static inline std::optional<OrderedMap<std::string, Ref<SkillStatus>>> allSkillStatuses;
};
