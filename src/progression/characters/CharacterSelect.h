#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

class CharacterInfo;
struct CharacterProgressSecure;

/// Tells the whole game which hero is playing.
class CharacterSelect final : public Component {
public:
    /// The hero on trial, else the one that the save names. Vovev, trial or not, when the save names nobody.
    static Ref<CharacterInfo> SelectedCharacter();
    /// Saves at once.
    static void SetSelectedCharacter(const CharacterInfo& character);
    /// The trial's record, else the saved one of the selected hero.
    static CharacterProgressSecure& SelectedCharacterProgress();
    static bool IsCharacterUnlocked(const std::string& charName);
    /// Whether this name, or item id, is that of a hero whom every player has.
    static bool IsStarter(const std::string& charName);

    // A stage's rule sets both for the length of the stage.
    static inline std::shared_ptr<CharacterProgressSecure> trialCharacter;
    static inline Ref<CharacterInfo> trialSelectedCharacter;
};
