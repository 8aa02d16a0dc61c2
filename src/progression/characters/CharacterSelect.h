#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class AudioSource;
class BondLevel;
class CharacterInfo;
class Image;
class ItemSlotPref;
class Label;
struct CharacterProgressSecure;

/// Tells the whole game which hero is playing. On the main menu it is also the hero's panel: her bond, level, weapons
/// and model, and the arrows that switch to another hero.
class CharacterSelect final : public Component {
public:
    static void Describe(Type<CharacterSelect>& type);

    /// The hero on trial, else the one that the save names. Vovev, trial or not, when the save names nobody.
    static Ref<CharacterInfo> SelectedCharacter();
    /// Saves at once.
    static void SetSelectedCharacter(const CharacterInfo& character);
    /// The trial's record, else the saved one of the selected hero.
    static CharacterProgressSecure& SelectedCharacterProgress();
    static bool IsCharacterUnlocked(const std::string& charName);
    /// Whether this name, or item id, is that of a hero whom every player has.
    static bool IsStarter(const std::string& charName);
    /// Shows the weapons in the slots, each opening its details; an empty slot, or a weapon that the game lacks,
    /// hides its icon. `overrideLevel` puts each at that level instead of its own.
    static void RefreshEquippedWeapons(std::span<const Ref<ItemSlotPref>> equippedWeaponsIcons,
                                       std::span<const std::string> equippedWeapons,
                                       std::span<const int> overrideLevel = {});

    /// Makes the hero current, which saves, and shows her.
    void SelectCharacter(const std::string& chooseCharacter);
    /// Steps so many places through the heroes, over those still locked.
    void ScrollCharacter(int x);
    /// The model takes the next of her weapons in hand.
    void ChangeWeaponShown();
    void RefreshSelectedCharacter();
    /// Offers, once each, the story scenes of heroes who have just joined.
    void RefreshCharacter();
    /// Starts the stage of that id, half a second after the tap.
    void ButtonStart(const std::string& stage);

    /// The panel of the main menu, when it is open.
    static inline Ref<CharacterSelect> panel;

    // A stage's rule sets both for the length of the stage.
    static inline std::shared_ptr<CharacterProgressSecure> trialCharacter;
    static inline Ref<CharacterInfo> trialSelectedCharacter;

    /// The model on show.
    Ref<SceneObject> Model() const { return selectedCharacterPos; }

private:
    void OnCreate() override { panel = this; }
    void OnStart() override;
    Routine StartingGame(std::string stage);

    Ref<AudioSource> audioSource;
    std::vector<Ref<ItemSlotPref>> equippedWeaponsIcons;
    Ref<Label> bondText;
    Ref<Image> bondBar;
    /// Her bond level, when the panel shows it.
    Ref<BondLevel> bondLevel;
    /// Where her model stands; each new model takes its place.
    Ref<SceneObject> selectedCharacterPos;
    Ref<Label> levelCharacterText;
    /// Her name, when the panel shows it.
    Ref<Label> characterNameText;
    /// The model shows while it does; always, without one.
    Ref<SceneObject> stageDetailWindow;
    int indexWeaponShown = 0;
};
