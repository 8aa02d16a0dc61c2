/*
 * Follows pickups from their drop to their effect: coins, ammo, medkits, honey and inventory
 * items. The fixture opens a stage without enemies, and Drop places a pickup template relative to
 * the hero. Absorb then sends the pickup flying to a picker, and its effect comes on arrival, so
 * tests run game time before they read gold, health or inventory. A Ref to a pickup tests false
 * once the pickup is gone, which is how the tests see that it was taken.
 */
#include <gtest/gtest.h>

#include "combat/pickups/Pickable.h"
#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "stages/StageFixture.h"
#include "stages/progress/StageSave.h"
#include "stages/run/GameController.h"
#include "stages/select/StageSelect.h"

namespace {

class Pickups : public StageFixture {
protected:
    // The stage id and base gold are open to the caller because a coin's worth and a medkit's
    // turning into honey depend on the stage.
    PlayerController& Open(const std::string& stageId = testStage, int baseGold = 4) {
        StageData row = Row(3);
        row.id = stageId;
        row.baseGold = baseGold;
        row.enemyCount = 0;
        StageFixture::Open(row);
        return *PlayerController::Instance();
    }

    static Ref<Pickable> Drop(const std::string& name, Vec3 at) {
        return Spawn(Assets::Load<SceneObject>("templates/pickups/" + name), at)->GetComponent<Pickable>();
    }

    // Measured along x from where the hero stands at the moment of the call; a negative distance
    // lies on her other side.
    static Vec3 Ahead(float distance) { return PlayerController::Instance()->Self().Position() + Vec3(distance, 0, 0); }

    // The difficulty is static and outlives a test, so it is put back for the tests that follow.
    ~Pickups() override { StageSelect::difficulty = Difficulty::easy; }
};

}  // namespace

TEST_F(Pickups, ACoinWorksOutItsGoldFromTheStageAndTheGoldBonusAddsAShare) {
    struct Case {
        std::string stage;
        int baseGold;
        Difficulty difficulty;
        std::string bonus;
        float gained;
    };
    // The same coin of 9 gives 13.5 with a goldBonus of 0.5, since 9 * 1.5 = 13.5. The last case
    // shows that the stage's id also enters into the worth.
    for (const Case& coin :
         {Case{"9-1", 4, Difficulty::hard, "", 9}, Case{"9-1", 4, Difficulty::hard, "goldBonus;0.5", 13.5f},
          Case{"GLD-7", 4, Difficulty::easy, "", 17}}) {
        SCOPED_TRACE(coin.stage + " " + coin.bonus);
        StageSelect::difficulty = coin.difficulty;
        // A stage id other than the fixture's own needs a row in the stage tables before the stage
        // is opened.
        if (coin.stage != testStage) AddStageRows({Json::Object({{"id", coin.stage}})});
        PlayerController& hero = Open(coin.stage, coin.baseGold);
        if (!coin.bonus.empty())
            hero.statusContainer->CombineStatusData(StatusContainer::ParseStatusData(coin.bonus).value());
        const Ref<Pickable> dropped = Drop("Coin", Ahead(3));
        // The coin itself holds the worth without the bonus, so 13.5 is divided by 1.5 to get 9.
        // The hero's bonus is added when she takes it.
        EXPECT_FLOAT_EQ(dropped->gold, coin.gained / (coin.bonus.empty() ? 1 : 1.5f));
        const float before = GameController::instance->Gold();
        dropped->Absorb(hero.Self());
        game.Run(1);
        EXPECT_FALSE(dropped);
        EXPECT_FLOAT_EQ(GameController::instance->Gold() - before, coin.gained);
    }
}

TEST_F(Pickups, ACoinOfAStageWithoutGoldNeverShows) {
    Open(testStage, 0);
    const Ref<Pickable> dropped = Drop("Coin", Ahead(3));
    game.Step();
    EXPECT_FALSE(dropped);
    // The list may still hold emptied references, so the check is that none of them is live, not
    // that the list is empty.
    EXPECT_TRUE(std::ranges::none_of(Pickable::allPicks, [](const Ref<Pickable>& pick) { return bool(pick); }));
}

TEST_F(Pickups, AFlightStartsAtTwiceTheDistanceASecondAndSlowsToTheBaseSpeed) {
    PlayerController& hero = Open();
    const Ref<Pickable> dropped = Drop("Ammo", Ahead(4));
    game.Run(0.5);
    const auto gap = [&] { return glm::distance(dropped->Self().Position(), hero.Self().Position()); };
    // A frame holds at most one physics step, so the first change is the move of one step.
    const auto speed = [&] {
        const float from = gap();
        // Steps until the gap changes, for at most five frames, so a pickup that does not move
        // yields a speed of 0 instead of an endless loop.
        for (int frame = 0; frame < 5 && gap() == from; ++frame) game.Step();
        return (from - gap()) / Time::physicsStep;
    };
    const float start = gap();
    dropped->Absorb(hero.Self());
    EXPECT_NEAR(speed(), 2 * start, 0.01f) << "8 units a second from 4 away";
    // The pickup is tested first because gap reads its position, which is not possible once it has
    // been taken.
    game.RunUntil("the pickup near her", [&] { return !dropped || gap() < 1; }, 3);
    ASSERT_TRUE(dropped);
    // Twice a distance below 1 would be less than 2 units a second, so the 5 measured here no
    // longer comes from the distance.
    EXPECT_NEAR(speed(), 5, 0.01f) << "the base speed near her";
}

TEST_F(Pickups, AMedkitHealsTheAllyWhoPicksItByTheHerosMaximumAndIsAppliedOnce) {
    PlayerController& hero = Open();
    const Ref<SceneObject> ally = Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"), Ahead(-3));
    ally->SetTag("Ally");
    const Ref<Unit> allyUnit = ally->GetComponent<Unit>();
    game.Step();
    // A maximum of 1000 with 100 health leaves room for 900, so the heal is not cut off and a
    // second one would show.
    allyUnit->SetMaxHealth(1000, true);
    allyUnit->SetHealth(100);
    const Ref<Pickable> medkit = Drop("Medkit", ally->Position());
    medkit->Absorb(ally);
    // The second call must not bring a second heal.
    medkit->Absorb(ally);
    // Sped up, a frame holds several physics steps, as a slow frame does, and the pickup lies in the picker's hands
    // until the frame ends: it arrives at each of them.
    GameController::SetTimeScale(3);
    game.Run(1);
    GameController::SetTimeScale(1);
    EXPECT_FALSE(medkit);
    // The heal is reduced by the ally's own defense. With a hero's maximum of 400 and a defense of
    // 0.2, for example, 400 * 0.25 * 0.8 = 80 would be added.
    EXPECT_NEAR(allyUnit->Health(), 100 + hero.unit->GetMaxHealth() * 0.25f * (1 - allyUnit->defense), 0.01f)
        << "a quarter of the hero's maximum, once";
}

TEST_F(Pickups, APickupWhosePickerIsGoneFliesOnToTheHero) {
    PlayerController& hero = Open();
    const Ref<SceneObject> ally = Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"), Ahead(-6));
    const Ref<Pickable> coin = Drop("Coin", Ahead(-3));
    game.Step();
    coin->Absorb(ally);
    // The coin starts 3 units from the ally, and three frames leave it still on its way when its
    // picker is destroyed.
    game.Step(3);
    ally->Destroy();
    const float before = GameController::instance->Gold();
    game.RunUntil("the coin at the hero", [&] { return !coin; }, 3);
    EXPECT_GT(GameController::instance->Gold(), before) << "its gold still reaches the run";
    (void)hero;
}

TEST_F(Pickups, HoneyTakesAMedkitsPlaceByTheHerosNoseForIt) {
    struct Case {
        std::string stage;
        std::string nose;
        int medkits;
        int honey;
    };
    // Without dropHoney all ten medkits stay, and with a value of 1 all ten become honey. On the
    // RGL-1 stage neither kind is left.
    for (const Case& drop :
         {Case{testStage, "", 10, 0}, Case{testStage, "dropHoney;1", 0, 10}, Case{"RGL-1", "dropHoney;1", 0, 0}}) {
        SCOPED_TRACE(drop.stage + " " + drop.nose);
        // The roguelike's stages are rows of the game's own tables.
        if (drop.stage != testStage && !StageSave::GetStageData(drop.stage)) AddStageRows({Json::Object({{"id", drop.stage}})});
        PlayerController& hero = Open(drop.stage);
        if (!drop.nose.empty())
            hero.statusContainer->CombineStatusData(StatusContainer::ParseStatusData(drop.nose).value());
        // The ten lie 0.3 apart, from 5 to 7.7 units ahead of her.
        for (int n = 0; n < 10; ++n) Drop("Medkit", Ahead(5 + 0.3f * static_cast<float>(n)));
        game.Step();
        const auto count = [](const char* name) {
            // Emptied references are skipped before the name is read. Spawned copies carry
            // "(Clone)" after the template's name.
            return std::ranges::count_if(Pickable::allPicks,
                                         [name](const Ref<Pickable>& pick) { return pick && pick->Name() == name; });
        };
        EXPECT_EQ(count("Medkit(Clone)"), drop.medkits);
        EXPECT_EQ(count("Honey(Clone)"), drop.honey);
    }
}

TEST_F(Pickups, AnItemsPickupWearsItsPictureAndPutsOneInTheInventory) {
    PlayerController& hero = Open();
    const Ref<Item> item = Inventory::AllItems().At("quivlet_t1");
    const int before = Inventory::GetItemQty("quivlet_t1");
    const Ref<Pickable> dropped = Drop("Item", Ahead(3));
    // The id is set before the first step, so that the picture can be chosen from it by the time
    // the sprite is read.
    dropped->itemID = "quivlet_t1";
    game.Step();
    EXPECT_EQ(dropped->Self().At("Look").GetComponent<SpriteRenderer>()->GetSprite(), item->icon);
    dropped->Absorb(hero.Self());
    game.Run(1);
    // Compared with the earlier quantity, because the inventory may already hold some of this
    // item.
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), before + 1);
}
