#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/characters/CharacterNames.h"

class Button;

/// The start of a run: three heroes offered side by side, each in an outfit other than her first and with her
/// starting weapons. Sometimes the first offer is a featured hero in a fixed outfit with her own weapon.
class RoguelikeCharacterChoice final : public Component {
public:
    /// One offer.
    struct CharacterChoice {
        CharacterNames characterName = CharacterNames::Vovev;
        std::string skin;
        /// Unfilled slots are empty.
        std::array<std::string, 3> weapons;
    };

    static void Describe(Type<RoguelikeCharacterChoice>& type);

    /// 1 and the level of the guild's "Start Weapon", at most the three slots.
    static int StarterWeaponCount();
    /// Makes the offers anew.
    void Offer();
    /// Starts the run with that offer.
    void Choose(const CharacterChoice& choice);

    const std::vector<CharacterChoice>& Offers() const { return newCharacters; }

    int choiceCount = 3;
    Ref<Button> choicePref;

private:
    void OnEnable() override;
    CharacterChoice MakeOffer(int index, const std::optional<CharacterChoice>& featured);
    void ShowOffer(const CharacterChoice& choice);

    std::vector<CharacterChoice> newCharacters;
};
