#include <map>
#include <set>

#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/bosses/GolemBearController.h"
#include "stages/bosses/UltraBearController.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/BossFight.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

/// A player who has come down the river to the stage before `stage` of the second chapter, with a hero of that level,
/// two rifles and a sun lens that never runs dry, raised to `weaponLevel`.
void ComeDownTheRiver(Game& game, int stage, int level, int weaponLevel) {
    Journeys::ReachMenu(game);
    SaveDataSecure& save = *DataStorage::currentData;
    for (int number = 1; number <= 15; ++number) save.stageResults[fmt::format("1-{}", number)] = {90};
    for (int number = 1; number < stage; ++number) save.stageResults[fmt::format("2-{}", number)] = {120};
    for (const char* weapon : {"ar_t3", "ar_t1", "hg_t4"}) {
        save.unlockedWeapons.push_back(weapon);
        save.levelWeapons[weapon] = weaponLevel;
    }
    CharacterProgressSecure& hero = CharacterSelect::SelectedCharacterProgress();
    hero.level = level;
    // The menu's tutorials and questions of a player so far along are behind her.
    save.firstGacha = true;
    save.reviewAsked = true;
    save.conversationsWatched.push_back("Lodge Opening");
    DataStorage::Save();
}

/// From the main menu, with her rifles and lens in hand, into that stage of the second chapter by the stage select's
/// chapters and detail.
void OpenRiverStage(Game& game, int stage) {
    const std::array<std::string, 3> weapons{"ar_t3", "ar_t1", "hg_t4"};
    Journeys::ReachMenuAndEquip(game, weapons);
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().equippedWeapons, weapons);
    game.Tap("Main Menu/Play");
    game.Tap("Stage Select Window/Chapters/Chapter 2");
    game.Run(0.5);
    game.Tap(fmt::format("Chapter 2 Map/Stages/Stage {}", stage));
    game.Tap("Stage Detail/Start");
    Journeys::AwaitStage(game);
    ASSERT_EQ(StageSpawner::stageData->id, fmt::format("2-{}", stage));
}

Vec3 Ground(Vec3 point) {
    return {point.x, 0, point.z};
}

/// Whether a mark of that kind ("Circle Warn", "Square Warn") shows on the ground near `spot`.
bool MarkedNear(const std::string& kind, Vec3 spot) {
    for (const Ref<SpriteRenderer>& decal : World::FindComponents<SpriteRenderer>()) {
        const Ref<SceneObject> mark = decal->Self().Parent();
        if (mark && mark->Name() == kind && glm::distance(Ground(mark->Position()), Ground(spot)) < 0.5f) return true;
    }
    return false;
}

/// Takes each named screenshot once, the first time that its moment comes, or that long after it began: a blow is
/// best seen in its wind-up, a while after its mark appears.
class Moments {
public:
    explicit Moments(Game& game) : game(game) {}

    void Take(const std::string& name, bool now, float after = 0) {
        if (taken.contains(name)) return;
        if (!now) {
            began.erase(name);
            return;
        }
        const float since = Time::Now() - began.try_emplace(name, Time::Now()).first->second;
        if (since < after) return;
        taken.insert(name);
        game.Screenshot(name);
    }
    bool Taken(const std::string& name) const { return taken.contains(name); }

private:
    Game& game;
    std::set<std::string> taken;
    std::map<std::string, float> began;
};

}  // namespace

TEST(ModesJourney, TheTestPlayerBeatsDivudAdedThroughItsFistsItsFurnaceAndItsRollingHead) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) { ComeDownTheRiver(game, 15, 100, 5); }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenRiverStage(game, 15);
        TestPlayer player(game);
        player.slotReach = {{480, 480, 420}};
        player.dodgeMarks = true;
        player.UseSlot(0);
        player.PlayUntil("the colossus", [] { return bool(BossFight::DivudAded()); }, 900);
        // She keeps her ultimate for its head.
        player.useUltimate = false;
        const Ref<UltraBearController> boss = BossFight::DivudAded();
        const Ref<Unit> hero = PlayerController::Instance()->unit;
        const float arrived = hero->Health();
        float lowest = arrived;
        game.Run(1);
        EXPECT_TRUE(game.Sees("Divud Aded"));
        Moments moments(game);
        moments.Take("river bosses/divud aded", true);

        std::vector<int> phases;
        boss->onPhaseChange.Subscribe(boss, [&](int phase) { phases.push_back(phase); });
        const Ref<SceneObject> head = boss->HeadDetached();
        const Ref<SceneObject> glow = boss->Self().Find("Model/Armature/Body/Body Glow");
        const Ref<SceneObject> beam = boss->Self().Find("Beam/Activated");
        // What she sees: the loose head once it burns; before, the bears that it called, then its fists while they
        // stand and its furnace while it glows. In its last phase she keeps her distance until she has seen what its
        // eyes do.
        player.markComfort = BossFight::headRoom;
        constexpr float beforeItsEyes = 560;
        player.breakFirst = [&] {
            return BossFight::BreakFirst(!boss || boss->PhaseIndex() < 3 ||
                                         moments.Taken("river bosses/divud aded beam"));
        };
        player.PlayUntil(
            "the stage's end",
            [&] {
                const bool alive = boss && boss->GetComponent<Unit>()->Health() > 0;
                lowest = std::min(lowest, hero->Health());
                player.useUltimate = boss && BossFight::HeadRolls(*boss);
                // With none of its bears left to fight, farther from it than her gun reaches, so that no shot
                // breaks its fists before its eyes fire.
                const bool beforeTheBeam =
                    alive && boss->PhaseIndex() >= 3 && !moments.Taken("river bosses/divud aded beam");
                player.comfort = beforeTheBeam && BossFight::BreakFirst(false).empty() ? beforeItsEyes : 0;
                const bool swung = alive && (MarkedNear("Circle Warn", boss->Self().At("Left Smash").Position()) ||
                                             MarkedNear("Circle Warn", boss->Self().At("Right Smash").Position()));
                moments.Take("river bosses/divud aded swing", swung, 0.8f);
                moments.Take("river bosses/divud aded passed out", alive && glow->IsActiveInHierarchy());
                moments.Take("river bosses/divud aded ground swing", alive && World::Find("Square Warn"), 0.9f);
                moments.Take("river bosses/divud aded beam", alive && beam->IsActiveInHierarchy(), 0.5f);
                moments.Take("river bosses/divud aded head",
                             head && head->IsActiveInHierarchy() && head->GetLayer() == Layer::Named("Enemy"));
                const Ref<GameController> controller = GameController::instance;
                return controller->IsWinShowing() || controller->IsGameOverShowing();
            },
            1200);
        EXPECT_TRUE(GameController::instance->IsWinShowing());
        EXPECT_EQ(phases, (std::vector<int>{1, 2, 3})) << "through every phase of four";
        for (const char* moment :
             {"river bosses/divud aded swing", "river bosses/divud aded passed out",
              "river bosses/divud aded ground swing", "river bosses/divud aded beam", "river bosses/divud aded head"}) {
            EXPECT_TRUE(moments.Taken(moment)) << moment;
        }
        EXPECT_LT(lowest, arrived * 0.9f) << "a real fight";
        EXPECT_TRUE(StageSpawner::IsStageCleared("2-15"));
        game.Run(2);
        game.ExpectTidyText();
        game.Screenshot("river bosses/divud aded beaten");
    }));
}

TEST(ModesJourney, TheTestPlayerBreaksVododIversPillarsAndBeatsItThroughItsLeaps) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) { ComeDownTheRiver(game, 10, 30, 30); }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenRiverStage(game, 10);
        TestPlayer player(game);
        player.slotReach = {{480, 480, 420}};
        player.dodgeMarks = true;
        player.UseSlot(0);
        player.PlayUntil("the stone bear", [] { return bool(BossFight::VododIver()); }, 900);
        // She fights the stone bear itself, without her ultimate.
        player.useUltimate = false;
        const Ref<GolemBearController> boss = BossFight::VododIver();
        const Ref<Unit> hero = PlayerController::Instance()->unit;
        const float arrived = hero->Health();
        float lowest = arrived;
        game.Run(1);
        EXPECT_TRUE(game.Sees("Vodod Iver"));
        Moments moments(game);
        moments.Take("river bosses/vodod iver", true);

        std::vector<int> phases;
        boss->onPhaseChange.Subscribe(boss, [&](int phase) { phases.push_back(phase); });
        int raisings = 0;
        size_t standing = 0;
        player.breakFirst = [] { return BossFight::BreakFirst(); };
        player.PlayUntil(
            "the stage's end",
            [&] {
                const bool alive = boss && boss->GetComponent<Unit>()->Health() > 0;
                lowest = std::min(lowest, hero->Health());
                if (alive) {
                    if (boss->Pillars().size() > standing) ++raisings;
                    standing = boss->Pillars().size();
                }
                moments.Take("river bosses/vodod iver pillars", alive && standing == 3);
                moments.Take("river bosses/vodod iver leap", alive && boss->Self().Position().y > 2);
                moments.Take("river bosses/vodod iver landing", alive && World::Find("Circle Warn"), 1.1f);
                moments.Take("river bosses/vodod iver stalagmites", alive && World::Find("Stalagmite(Clone)"));
                const Ref<GameController> controller = GameController::instance;
                return controller->IsWinShowing() || controller->IsGameOverShowing();
            },
            1200);
        EXPECT_TRUE(GameController::instance->IsWinShowing());
        EXPECT_EQ(phases, (std::vector<int>{1, 2, 3})) << "through every phase of four";
        EXPECT_GE(raisings, 1);
        for (const char* moment : {"river bosses/vodod iver pillars", "river bosses/vodod iver leap",
                                   "river bosses/vodod iver landing", "river bosses/vodod iver stalagmites"}) {
            EXPECT_TRUE(moments.Taken(moment)) << moment;
        }
        EXPECT_LT(lowest, arrived * 0.9f) << "a real fight";
        EXPECT_TRUE(StageSpawner::IsStageCleared("2-10"));
        game.Run(2);
        game.ExpectTidyText();
        game.Screenshot("river bosses/vodod iver beaten");
    }));
}
