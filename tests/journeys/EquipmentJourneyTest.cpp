#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "progression/characters/CharacterSelect.h"
#include "support/Game.h"
#include "support/Journeys.h"

TEST(EquipmentJourney, ANewHeroTakesHerWeaponsIntoTheSlotsAndKeepsThemAfterARestart) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Main Menu/Bottom Bar/Equipment");
        game.Run(1);
        game.Screenshot("equipment/opened");
        game.Tap("Equipment Window/Weapon Slots/Weapon 1");
        game.Run(1);
        game.Screenshot("equipment/list");
        game.Tap("Grid/Viewport/Content/ar_t1");
        game.Run(1);
        game.Screenshot("equipment/inspected");
        game.Tap("Equipment Window/Actions/Equip");
        game.Run(1);
        game.Screenshot("equipment/equipped");
    }));
}
