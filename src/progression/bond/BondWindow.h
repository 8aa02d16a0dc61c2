#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/characters/CharacterNames.h"

class BondLevel;
class BubbleChat;
class GiftsWindow;
class Image;
class Label;
class Sprite;
class Toggle;

/// One hero's bond at a time: her living portrait and speech bubble, her bond bar and what its level gives, and her
/// episodes, the first of which opens at bond level 2.
class BondWindow final : public Component {
public:
    static void Describe(Type<BondWindow>& type);

    /// The pictures of a hero's episode buttons: `icon1` for the first four, `icon2` for the fifth.
    struct EpisodeSprite {
        static void Describe(Type<EpisodeSprite>& type);

        CharacterNames charName = CharacterNames::Vovev;
        Ref<Sprite> icon1;
        Ref<Sprite> icon2;
    };

    static constexpr int episodes = 5;
    /// The bond level that opens the first episode.
    static constexpr int firstEpisodeBond = 2;

    void SelectCharacter(const std::string& charName);
    void RefreshEpisodes();
    /// Adds bond to the shown hero, with a popup of the gain and a hop of her bubble. It does not save.
    void AddBond(float value);

    const std::string& SelectedCharacter() const { return selectedCharacter; }
    Ref<BondLevel> Bar() const { return bondLevel; }
    Ref<BubbleChat> Bubble() const { return bubbleChat; }
    Ref<Image> Portrait() const { return portraitImage; }

    /// Whenever another hero is shown.
    Event<> onCharacterChanged;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowPortrait(Ref<Object> portrait);
    void RefreshBuffs();

    Ref<BondLevel> bondLevel;
    Ref<Image> portraitImage;
    Ref<Label> nameText;
    Ref<Label> bondBuffsText;
    Ref<Label> bondPlusPopupText;
    /// In the order of `CharacterNames`.
    std::vector<Ref<Toggle>> characterToggles;
    Ref<BubbleChat> bubbleChat;
    Ref<GiftsWindow> giftsWindow;
    std::vector<EpisodeSprite> episodeSprites;
    Ref<SceneObject> episodePref;
    Ref<Image> episodeImage;
    Ref<Label> episodeText;
    float portraitScale = 18;
    int portraitOrder = 38;

    std::string selectedCharacter;
    Ref<SceneObject> spawnedCharacter;
};
