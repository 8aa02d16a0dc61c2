#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

class AudioClip;
class BubbleChat;
class CGAnimationController;
class Button;
class CharacterInfo;
class ExpCharacterBase;
class Image;
class Item;
class Label;
class Slider;

/// The main menu's front: the portrait of the hero that the player chose, in her chosen skin, at the chosen scale,
/// over the chosen background, with the background's music; and the window in which they are chosen. Locked choices
/// are only previewed: Done keeps the stored ones.
class CustomizeMenu final : public Component {
public:
    static void Describe(Type<CustomizeMenu>& type);

    /// A background that every player has.
    static constexpr const char* freeBackground = "bg_bg1a";
    static constexpr const char* defaultFront = "Vovev;default";

    void OnOpenWindow();
    void OnDone();
    void ChangeFrontCharacter(const CharacterInfo& characterInfo);
    /// -1 or +1 through "default" and her skins.
    void ChangeSkin(int moveIndex);
    void ChangeBackground(const Item& itemBG);
    /// The portrait's scale, not yet stored.
    void SetScale(float val);
    void SavePositioning();
    /// Flips the hero's alternate art; the next save keeps it.
    void SpriteSwap();
    /// A tap on the front hero: her animated scene steps on, or else her bubble hops and says one of her main screen
    /// lines.
    void Tap();
    /// A drag of the front hero while the window is open moves her, by a distance in screen pixels; Done keeps it.
    void DragPortrait(Vec2 screenFrom, Vec2 screenTo);
    void ResetPositioning();
    static bool IsBgUnlocked(const std::string& bgName);

    /// The animated scene shown in place of the portrait, or none.
    Ref<CGAnimationController> ShownCG() const;
    const std::string& SkinName() const { return skinName; }
    const std::string& CurrentBG() const { return currentBG; }
    Ref<CharacterInfo> CurrentCharacter() const { return currentCharacter; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Load();
    void Positioning();
    void RefreshCharacter();
    void RefreshBackground();
    void BuildBackgroundList();
    bool IsSkinUnlocked() const;
    bool IsCGShown() const;
    /// True when the shown scene is still locked.
    bool RefreshCG();
    void SetActiveCG(CGAnimationController& cg);
    /// The chosen background's music, or the menu's own.
    void PlayMenuMusic();

    Ref<Image> characterPortrait;
    Ref<Label> skinNameText;
    Ref<SceneObject> bgButton;
    /// Named "Front " and the hero's name.
    std::vector<Ref<Button>> characterButtons;
    Ref<Image> backgroundImage;
    Ref<Image> characterIcon;
    Ref<Label> characterName;
    Ref<ExpCharacterBase> expGameplay;
    Ref<AudioClip> defBGM;
    Ref<Item> defaultBG;
    Ref<Slider> sliderScale;
    Ref<Button> spriteSwapButton;
    /// By skin id: the animated scene that her alternate art shows instead of the portrait.
    OrderedMap<std::string, Ref<CGAnimationController>> CGSkins;
    /// Over a scene that she has not unlocked yet.
    Ref<SceneObject> CGLockGO;
    /// The touch area over the front hero.
    Ref<SceneObject> interaction;
    /// Beside the open window, over the front hero: a drag there moves her.
    Ref<SceneObject> dragArea;
    // The window's buttons: -1 and +1 through the outfits, the size's reset, and Done, which also keeps the size.
    Ref<Button> previousSkinButton;
    Ref<Button> nextSkinButton;
    Ref<Button> resetButton;
    Ref<Button> doneButton;
    float portraitScale = 10;
    /// She stands whole, her waist this far above the portrait's foot.
    bool standsWhole = false;
    float waistHeight = 0;

    std::string skinName;
    Ref<CharacterInfo> currentCharacter;
    std::string currentBG;
    Vec3 defScale{1};
    Vec2 defPosition{0};
    bool windowOpened = false;
    Ref<SceneObject> spawnedCharacter;
    Ref<BubbleChat> bubbleChat;
};
