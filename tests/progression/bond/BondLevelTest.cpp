/*
 * Tests how bond points turn into levels, which bonuses a level gives and where the level is
 * shown. The fixture spawns a lone BondLevel and counts the saves raised while it lives. The tests
 * write a hero's record directly and then call the component; Record returns the live entry, so
 * what the component changes is read back through the same reference.
 */
#include "data/hub/DataStorage.h"
#include "platform/ui/Label.h"
#include "progression/bond/BondLevel.h"
#include "progression/characters/CharacterSelect.h"
#include "support/Game.h"

namespace {

// "Bond Level Data" asks 10, 25, 50, 80, 120 and 180 for the steps from bond level 0 to 6.
class Bond : public HubTest {
protected:
    Bond() {
        DataStorage::onBeforeSave.Subscribe(DataStorage::instance.Get(), [this] { ++saves; });
        bar = game.SpawnXml("<BondLevel />")->GetComponent<BondLevel>();
        game.Step();
    }
    // The callback captures this fixture, so it has to be removed before the fixture is gone; a
    // later save would otherwise write to a dead counter.
    ~Bond() override { DataStorage::onBeforeSave.Unsubscribe(DataStorage::instance.Get()); }

    static CharacterProgressSecure& Record(const std::string& name) {
        return DataStorage::currentData->charactersProgress.At(name);
    }

    Ref<BondLevel> bar;
    int saves = 0;
};

}  // namespace

TEST_F(Bond, GrowsLevelByLevelByTheTableUpToTheTop) {
    CharacterProgressSecure& vovev = Record("Vovev");
    // 40 points pay 10 for level 1 and 25 for level 2, which leaves 5. Both levels together cause
    // a single save.
    bar->ExpPlus(40);
    EXPECT_EQ(vovev.bondLevel, 2);
    EXPECT_FLOAT_EQ(vovev.bond, 5);
    EXPECT_EQ(saves, 1);

    vovev.bondLevel = 5;
    vovev.bond = 100;
    // 100 + 200 pays the last step of 180; the remaining 120 are dropped.
    bar->ExpPlus(200);
    EXPECT_EQ(vovev.bondLevel, BondLevel::maxBondLevel);
    EXPECT_FLOAT_EQ(vovev.bond, 0) << "what passes the top is lost";
    bar->ExpPlus(10);
    EXPECT_FLOAT_EQ(vovev.bond, 0);
}

TEST_F(Bond, EachLevelFromTheFirstGivesTheBonusesOfTheRowBelowIt) {
    EXPECT_TRUE(bar->GetBondBuff().statusValues.empty());
    Record("Vovev").bondLevel = 2;
    EXPECT_FLOAT_EQ(bar->GetBondBuff().GetTotalValue(StatusType::attack), 0.02f);
    Record("Vovev").bondLevel = 6;
    const StatusContainerData top = bar->GetBondBuff();
    EXPECT_FLOAT_EQ(top.GetTotalValue(StatusType::hp), 0.05f);
    EXPECT_FLOAT_EQ(top.GetTotalValue(StatusType::attack), 0.05f);
}

TEST_F(Bond, StagesGiveBondTenTimesADayAndCountAlsoAtTheTop) {
    CharacterProgressSecure& vovev = Record("Vovev");
    // Ten stages give the 10 points of the first step exactly, so an eleventh that counted would
    // show as bond 1.
    for (int stage = 0; stage < 11; ++stage) bar->AddBondFromStage(1);
    EXPECT_EQ(vovev.bondLevel, 1);
    EXPECT_FLOAT_EQ(vovev.bond, 0);
    EXPECT_EQ(vovev.bondCount, CharacterProgressSecure::bondLimitDay);

    CharacterProgressSecure& zod = Record("Zod");
    zod.bondLevel = BondLevel::maxBondLevel;
    bar->SetCharacter("Zod");
    bar->AddBondFromStage(1);
    EXPECT_FLOAT_EQ(zod.bond, 0);
    EXPECT_EQ(zod.bondCount, 1);
}

TEST_F(Bond, TheMenuHeartShowsTheBondLevelOfTheHeroShown) {
    Record("Zod").bondLevel = 3;
    const Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    const Ref<SceneObject> panel = Spawn(Assets::Load<SceneObject>("templates/heroes/Hero Panel"), canvas);
    game.Step(2);
    const Ref<Label> level = panel->Find("Status/Level And Bond/Heart/Bond Level")->GetComponent<Label>();
    EXPECT_EQ(level->Text(), "0");
    // The label changes within this call, with no frame stepped in between.
    CharacterSelect::panel->SelectCharacter("Zod");
    EXPECT_EQ(level->Text(), "3");
}
