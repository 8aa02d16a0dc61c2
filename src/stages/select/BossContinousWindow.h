#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class CharacterSelect;
class Image;
class Label;
class Slider;
class Sprite;
class StageSelect;

/// The boss rush's window on the stage-select screen: the rank to fight, the day's chances, what is left of the
/// boss, a look at it, and the way to the stage's detail panel with a hero who has not fought it yet.
class BossContinousWindow final : public Component {
public:
    static void Describe(Type<BossContinousWindow>& type);

    /// "RPS-" and the selected rank + 1.
    std::string stageId() const;
    /// Chooses a rank that has been reached: up to the one after the highest cleared. A new rank begins a new
    /// series, at full health and with every hero free, and redraws the window.
    void SelectRank(int rank);
    /// Opens the stage's detail panel, first choosing a hero who may still fight when the current one has.
    void StageStart();

    int SelectedRank() const { return selectedRank; }
    /// The highest rank that may be chosen now.
    static int ReachedRank();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Redraw();
    void ShowHealth();
    void ShowPreview();

    Ref<Slider> bossHealthSlider;
    Ref<Label> bossHealthText;
    Ref<Label> chanceLeftText;
    Ref<Button> startButton;
    Ref<Image> rankImage;
    std::vector<Ref<Sprite>> rankIcons;
    /// Where the boss stands on show.
    Ref<SceneObject> spawnPos;
    int selectedRank = 0;
    Ref<CharacterSelect> characterSelect;
    /// One a rank, each with a child "Locked" and a child "Chosen".
    std::vector<Ref<Button>> rankButtons;
    Ref<Label> rankText;
    Ref<Label> bossNameText;
    Ref<StageSelect> stageSelect;
    /// The preview spot's own scale, which a large boss shrinks for a while.
    Vec3 spotScale{1};
};
