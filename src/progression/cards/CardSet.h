#pragma once

#include <string>

#include "combat/skills/ModifySkillStatus.h"
#include "platform/assets/DataAsset.h"

class SkillStatus;

/// A set of cards, whose bonus grows when a hero wears two or three of them.
class CardSet final : public DataAsset {
public:
    static void Describe(Type<CardSet>& type);
    /// "[2 pieces]" over the bonus of two of `two`, and "[3 pieces]" over the bonus of three of `three`, in the player's
    /// language; each set may be none.
    static std::string PrintBonuses(CardSet* two, CardSet* three);

    /// The bonus of two cards of the set.
    const SkillStatus& Status2() { return modifyStatus2.GetSkillStatus(); }
    /// The bonus of three.
    const SkillStatus& Status3() { return modifyStatus3.GetSkillStatus(); }

    ModifySkillStatus modifyStatus2;
    ModifySkillStatus modifyStatus3;
};
