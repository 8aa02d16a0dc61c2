#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Event.h"
#include "roguelike/buffs/RoguelikeBuffData.h"

class RoguelikeBuffSO;
class Sprite;

/// A random event of a run: a picture, a story and its choices, each with weighted outcomes whose actions change the
/// run. The outcome actions are static, as an outcome runs one at a time and writes what it did to `infoDesc`.
class RoguelikeEventChoiceSO final : public DataAsset {
public:
    /// One ending of a choice.
    struct ChoiceCallback {
        static void Describe(Type<ChoiceCallback>& type);

        float probability = 1;
        std::string story;
        /// Calls of the outcome actions below, in order.
        Event<> callback;
        /// A buff that this outcome gives is a malus.
        bool isDebuff = false;
        /// The lowest and highest multiplier of a buff that this outcome gives.
        Vec2 buffTierRange{0, 0};
    };

    struct Choice {
        static void Describe(Type<Choice>& type);

        std::string choiceTitle;
        std::vector<ChoiceCallback> choiceCallbacks;
    };

    static void Describe(Type<RoguelikeEventChoiceSO>& type);

    /// The first outcome whose running sum of weights passes `roll` × the sum; the last one when none does.
    static size_t PickOutcome(const Choice& choice, double roll);
    /// Clears what the last outcome left.
    static void ResetShared();
    /// Makes `outcome` the running one and runs its actions.
    static void RunOutcome(const ChoiceCallback& outcome);

    static void GiveWeapon(const std::string& weaponId);
    static void AddHealth(float healingPercent);
    static void GiveBuff(Ref<RoguelikeBuffSO> roguelikeBuffSO);
    static void GiveGold(int value);
    static void AddLevelCharacter(int value);
    static void AddLevelWeapon(int value);

    /// The outcome whose actions are running.
    static inline const ChoiceCallback* choiceCallback = nullptr;
    /// What the outcome's actions did, a line each.
    static inline std::string infoDesc;
    /// The buff or malus that the outcome gave.
    static inline std::optional<RoguelikeBuffData> roguelikeBuffData;

    Ref<Sprite> CG;
    std::string story;
    std::vector<Choice> choices;
};
