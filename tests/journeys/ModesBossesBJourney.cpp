/*
 * Sends a test player through two stages of the third chapter and their bosses, and demands that
 * every phase and every listed attack is seen on the way. Each test uses two launches: the first
 * writes a save that has come up to the stage, the second equips the hero, starts the stage from
 * the menu and hands over to BeatBoss. The attacks come as pairs of a name and a condition, and
 * BeatBoss asks those conditions again and again during the fight. They look at the live scene, so
 * they have to cope with a boss that is not there yet or is already gone.
 */
#include <set>

#include "app/navigation/UIFunctions.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "platform/core/Lists.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "stages/bosses/DuvuroController.h"
#include "stages/bosses/MollyBearController.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Install.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

/// A player who has come up the mountain to the stage before `stage` of the third chapter, with a seasoned hero of
/// that level and her weapons raised to `weaponLevel`; with `openingHeard`, she has heard the stage's opening on an
/// earlier try.
std::function<void(Game&)> ComeUpTheMountainTo(int stage, int level, int weaponLevel, bool openingHeard) {
    // Everything is captured by value, because the function returned here runs after the arguments
    // of this call are gone.
    return [stage, level, weaponLevel, openingHeard](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        for (int chapter = 1; chapter <= 2; ++chapter) {
            for (int number = 1; number <= 15; ++number)
                save.stageResults[fmt::format("{}-{}", chapter, number)] = {90};
        }
        // Stops one short of `stage`: for stage 10 the last result written is 3-9. The stage
        // itself stays uncleared, so IsStageCleared afterwards can only speak of the fight.
        for (int number = 1; number < stage; ++number) save.stageResults[fmt::format("3-{}", number)] = {90};
        // Each weapon needs two entries, one that unlocks it and one that gives its level.
        for (const char* weapon : {"ar_t1", "ar_t3", "hg_t4"}) {
            save.unlockedWeapons.push_back(weapon);
            save.levelWeapons[weapon] = weaponLevel;
        }
        CharacterProgressSecure& vovev = CharacterSelect::SelectedCharacterProgress();
        vovev.level = level;
        vovev.bondLevel = 6;
        // The `level` bound in this loop is the talent's and hides the captured one. The hero's
        // own level is set above, outside its reach.
        for (const auto& [talent, level] : {std::pair{"vovev_hearty_meal", 5},
                                            {"vovev_spicy_shot", 5},
                                            {"vovev_warm_hearth", 3},
                                            {"vovev_big_pot", 5}})
            vovev.talentLevels[talent] = level;
        save.firstGacha = true;
        save.reviewAsked = true;
        save.conversationsWatched.push_back("Lodge Opening");
        // The stage's opening goes by this name, such as "Stage 3-15 Start". Leaving it out makes
        // the stage begin in the dialogue scene, which StartStage then reads through.
        if (openingHeard) save.conversationsWatched.push_back(fmt::format("Stage 3-{} Start", stage));
        DataStorage::Save();
    };
}

/// From the menu: two rifles and a lens that never runs dry, all firing while held; then the stage's detail in the
/// third chapter's list, and its start.
void StartStage(Game& game, int stage) {
    const std::array<std::string, 3> weapons{"ar_t3", "ar_t1", "hg_t4"};
    Journeys::ReachMenuAndEquip(game, weapons);
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedWeapons, weapons);
    game.Tap("Main Menu/Play");
    game.Run(0.5);
    game.Tap("Stage Select Window/Chapters/Chapter 3");
    game.Run(0.5);
    game.Tap(fmt::format("Chapter 3 Map/Stages/Stage {}", stage));
    game.AwaitText(fmt::format("Stage 3-{}", stage));
    game.Run(0.5);
    game.Tap("Stage Detail/Start");
    // An opening not yet heard she reads to its end, a line a tap.
    game.RunUntil("the stage or its opening", [] {
        return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
    });
    // Each pass lets the line run for a while before tapping, and taps only when the button can
    // take it. The limit of 100 passes ends the loop if the dialogue never does.
    for (int taps = 0; Scenes::ActiveName() == "Dialogue" && taps < 100; ++taps) {
        game.Run(1.5);
        if (game.CanTap("Dialogue/Next")) game.Tap("Dialogue/Next");
    }
    Journeys::AwaitStage(game);
    // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test goes
    // on to its next line.
    ASSERT_EQ(StageSpawner::stageData->id, fmt::format("3-{}", stage));
}

template <class Boss>
Ref<Boss> FindBoss() {
    // A boss is recognised by its controller component among the enemy units, not by its name. The
    // result is null before it has appeared and after it has left, so callers have to check it.
    for (const Ref<Unit>& unit : GameController::Units(Alliance::enemy)) {
        if (const Ref<Boss> boss = unit->GetComponent<Boss>()) return boss;
    }
    return nullptr;
}

/// The test player fights through the stage to its boss and the boss through every phase, leaving a picture of each
/// phase and of each attack, named, the first time that `attacks` says it shows. True when the run was won.
template <class Boss>
bool BeatBoss(Game& game, const std::string& name,
              const std::vector<std::pair<std::string, std::function<bool()>>>& attacks) {
    TestPlayer player(game);
    player.reach = 480;
    player.comfort = 140;
    player.dodgeMarks = true;
    // Also ends when the hero falls, since otherwise a run lost on the way would play on to the
    // time limit. The null check below tells the two endings apart.
    player.PlayUntil("the boss", [] { return FindBoss<Boss>() || GameController::instance->IsGameOverShowing(); }, 900);
    const Ref<Boss> boss = FindBoss<Boss>();
    if (!boss) {
        game.Screenshot("bosses/" + name + "/lost on the way");
        ADD_FAILURE() << "the hero fell on the way, at " << PlayerController::Instance()->Self().Position().x
                      << " in segment " << StageSpawner::instance->CurrentSegment();
        return false;
    }
    game.Run(1);
    EXPECT_TRUE(game.Sees(name));
    game.Screenshot("bosses/" + name + "/phase 0");
    const Ref<Unit> hero = PlayerController::Instance()->unit;
    // Health on meeting the boss, not at full, so wounds from the way there do not count towards
    // the fight. Arriving with 1000, the hero must at some point drop below 900.
    const float arrived = hero->Health();
    float lowest = arrived;
    int phase = 0;
    std::set<std::string> seen;
    player.PlayUntil(
        "the boss's fall",
        [&] {
            // Has to come first: everything further down reads from the boss, and the reference
            // may be empty by the time the condition is asked again.
            if (!boss || boss->template GetComponent<Unit>()->Health() <= 0) return true;
            if (GameController::instance->IsGameOverShowing()) {
                ADD_FAILURE() << "the hero fell to the boss in phase " << phase;
                return true;
            }
            lowest = std::min(lowest, hero->Health());
            // Keeps the highest phase reached. Should the boss pass from phase 0 to 2 between two
            // looks, only phase 2 gets a picture, and the count is still right.
            if (boss->PhaseIndex() > phase) {
                phase = boss->PhaseIndex();
                game.Screenshot(fmt::format("bosses/{}/phase {}", name, phase));
            }
            for (const auto& [attack, shows] : attacks) {
                // An attack already seen is not asked about again, so each one gets a single
                // picture, from the first moment its condition holds.
                if (!seen.contains(attack) && shows()) {
                    seen.insert(attack);
                    game.Screenshot(fmt::format("bosses/{}/{}", name, attack));
                }
            }
            return false;
        },
        900);
    // Phases count from 0, so a final index of 3 means four of them.
    EXPECT_EQ(phase, 3) << "it came through every phase";
    EXPECT_LT(lowest, arrived * 0.9f) << "a real fight";
    // An attack that never showed fails the test even when the fight is won. The hero must
    // therefore not be so strong that the boss falls before using them all.
    for (const auto& [attack, shows] : attacks) EXPECT_TRUE(seen.contains(attack)) << attack;
    game.Run(0.4);
    game.Screenshot("bosses/" + name + "/beaten");
    // The boss's fall is not yet the end of the run. The player goes on until one of the two
    // closing windows shows, and only the win counts as true.
    player.PlayUntil(
        "the end of the run",
        [] { return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing(); }, 300);
    return GameController::instance->IsWinShowing();
}

// Asks only whether such an object is found in the world, not whether the camera sees it. InView
// answers that for things that may be far away.
bool Shows(const char* name) {
    return bool(World::Find(name));
}

/// Something of that name, which carries a `T`, stands in view of the camera.
template <class T>
bool InView(std::string_view name) {
    const Vec2 screen = Screen::Size();
    for (const Ref<T>& found : World::FindComponents<T>()) {
        if (!found || found->Self().Name() != name) continue;
        // The object's position is turned into a point on the screen and must lie strictly inside
        // it. On a screen of 1920 by 1080, (960, 540) counts, while (-5, 540) and (0, 540) do not.
        const Vec3 at = Camera::Main()->WorldToScreen(found->Self().Position());
        if (at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y) return true;
    }
    return false;
}

/// The weapon in the boss's paws, or jaws, is the one of that id.
bool Holds(const Component& boss, const char* weapon) {
    // Each link may be missing, the controller as well as the weapon in it, and then the answer is
    // simply no. The order of the checks keeps the id from being read through an empty reference.
    const Ref<WeaponController> controller = boss.GetComponent<WeaponController>();
    return controller && controller->weapon && controller->weapon->Id() == weapon;
}

}  // namespace

TEST(ModesJourney, TheTestPlayerBeatsDezuzOvozThroughBiteStompChargeAndBeamIn3_10) {
    Install install;
    // Stage 10, hero level 40, weapons at level 30, with the opening already heard, so the start
    // leads straight into the stage.
    ASSERT_TRUE(install.Launch(ComeUpTheMountainTo(10, 40, 30, true)));
    ASSERT_TRUE(install.Launch([](Game& game) {
        StartStage(game, 10);
        // Searches again at each call, because the list of attacks is built before the boss
        // exists. A held reference would be empty from the beginning.
        const auto molly = [] { return FindBoss<MollyBearController>(); };
        // A warning mark alone does not tell whose attack it is, so the bite and the beam warning
        // also ask which weapon the boss holds. In both, molly() is checked before it is
        // dereferenced.
        const bool won = BeatBoss<MollyBearController>(
            game, "Dezuz Ovoz",
            {{"bite", [molly] { return Shows("Circle Warn") && molly() && Holds(*molly(), "dezuzovoz_bite"); }},
             {"stomp", [] { return Shows("Quake Dust(Clone)"); }},
             {"charge", [molly] { return molly() && molly()->Dashing(); }},
             {"beam warning",
              [molly] { return Shows("Square Warn") && molly() && Holds(*molly(), "dezuzovoz_laser"); }},
             {"beam", [] { return Shows("Crystal Beam(Clone)"); }}});
        EXPECT_TRUE(won);
        EXPECT_TRUE(StageSpawner::IsStageCleared("3-10"));
        game.Run(2);
        game.ExpectTidyText();
        game.Screenshot("bosses/Dezuz Ovoz/stage clear");
    }));
}

TEST(ModesJourney, TheTestPlayerBeatsDuvuroThroughStarsGatesAndRosesIn3_15) {
    Install install;
    // The opening is left unheard here, so this run passes through the dialogue scene first.
    // Reading it is what puts "Stage 3-15 Start" into the save, which is checked after the win.
    ASSERT_TRUE(install.Launch(ComeUpTheMountainTo(15, 25, 45, false)));
    ASSERT_TRUE(install.Launch([](Game& game) {
        StartStage(game, 15);
        // Counted once the stage has begun and before anything is paid, so the first clear's
        // reward can be measured against it.
        const int muffins = DataStorage::currentData->muffin;
        const auto duvuro = [] { return FindBoss<DuvuroController>(); };
        const bool won =
            BeatBoss<DuvuroController>(game, "Duvuro",
                                       {{"stars", [] { return Shows("Cane Star(Clone)"); }},
                                        {"gates", [] { return Shows("Gate(Clone)") && Shows("Square Warn"); }},
                                        {"torpedo", [] { return InView<Projectile>("Torpedo(Clone)"); }},
                                        {"roses", [] { return Shows("Thrown Rose(Clone)"); }},
                                        {"vanished", [duvuro] {
                                             // Petals alone do not settle it. The boss must also
                                             // be in its last phase and have fewer than three
                                             // dodges left, so that at least one has been spent.
                                             return duvuro() && duvuro()->PhaseIndex() == 3 &&
                                                    duvuro()->RoseDodgesLeft() < 3 && Shows("Petals(Clone)");
                                         }}});
        EXPECT_TRUE(won);
        const Ref<SceneObject> gate = World::Find("Ruin Gate");
        EXPECT_TRUE(gate && gate->IsActiveInHierarchy()) << "the ruins' gate stands at the field's end";
        EXPECT_TRUE(StageSpawner::IsStageCleared("3-15"));
        EXPECT_TRUE(Lists::Contains(DataStorage::currentData->conversationsWatched, "Stage 3-15 Start"));
        // The first clear pays as every stage's does, and the results show it among what was found before the
        // ending takes over.
        game.RunUntil(
            "the first rewards",
            [] {
                // The window may not be there yet or may still be hidden, so the reference and its
                // visibility are checked before the children are counted.
                const Ref<SceneObject> found = World::Find("Win Window/Frame/Body/Found Items/Viewport/Content");
                return found && found->IsActiveInHierarchy() && found->ChildCount() >= 2;
            },
            20);
        // Read while the results are still up, as the run's finds are looked at before the ending
        // changes the scene.
        EXPECT_GE(Inventory::instance->tempItems.ValueOr("muffin"), 120);
        EXPECT_GE(Inventory::instance->tempItems.ValueOr("gold"), 2500);
        // At least, not exactly, so muffins from elsewhere in the run do no harm: starting with
        // 30, the save must hold 150 or more.
        EXPECT_GE(DataStorage::currentData->muffin, muffins + 120);
        // Once the found items have popped in, and before the ending plays.
        game.Run(1.5);
        game.ExpectTidyText();
        game.Screenshot("bosses/Duvuro/stage clear");
        game.RunUntil("the ending", [] { return Scenes::ActiveName() == "Dialogue" && !UIFunctions::IsLoading(); }, 60);
        Journeys::SkipConversation(game);
        game.RunUntil(
            "the end of the story",
            [] {
                // Neither the dialogue nor the stage may be the active scene, and loading must be
                // over. Only then is the save read again, to show that the reward outlasted the
                // ending.
                return Scenes::ActiveName() != "Dialogue" && Scenes::ActiveName() != "Main" &&
                       !UIFunctions::IsLoading();
            },
            60);
        EXPECT_GE(DataStorage::currentData->muffin, muffins + 120) << "the ending keeps the reward";
    }));
}
