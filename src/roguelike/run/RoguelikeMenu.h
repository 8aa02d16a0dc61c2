#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

class Button;
class Label;
class RoguelikeMap;

/// The roguelike screen's frame: the run coin counter, the countdown of the season, and which panel the screen opens
/// on, by where the player came from.
class RoguelikeMenu final : public Component {
public:
    static void Describe(Type<RoguelikeMenu>& type);

    /// From this day on, in the game's zone, a run has four maps and the guild its full levels.
    static inline const DateTime CYCLE2DATE = DateTime(2023, 6, 26);
    /// The end of the season that the countdown counts to.
    static inline const DateTime seasonEnd = DateTime(2023, 7, 12);

    /// On the server clock, or before its first sync the last server time of the save.
    static bool Cycle2Started();
    /// "3D 4H 5M" from `now` to the season's end; empty once it has passed.
    static std::string TimeLeftText(DateTime now);

    Ref<Label> goldText;
    Ref<Label> timeLeft;
    Ref<Button> openMenuButton;
    Ref<SceneObject> mainMenu;
    Ref<RoguelikeMap> roguelikeMap;

private:
    void OnStart() override;
    Routine CountCoins();
};
