/*
 * Drives two small bars, one that keeps level and experience in itself and one that keeps them in
 * a hero's record, to check how gains become levels, texts, fills and saves. The fixture spawns a
 * canvas with the first bar, its labels and images, listens to level-ups and saves, then steps the
 * game once. The tests call ExpPlus or SetVisualExp and read the outcome from the bar, the scene
 * and the two lists of events.
 */
#include "data/hub/DataStorage.h"
#include "data/utility/ExpCharacterBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/Game.h"

namespace {

/// A bar of 100 a level up to level 5, kept in itself.
class HundredBar final : public ExpBase {
public:
    static void Describe(Type<HundredBar>& type) {
        type.Base<ExpBase>();
        type.Field("level", &HundredBar::level);
        type.Field("exp", &HundredBar::exp);
    }

    float UsedExp() const override { return exp; }
    void SetUsedExp(float value) override { exp = value; }
    float UsedExpNeeded(int) const override { return 100; }
    int UsedLevel() const override { return level; }
    void SetUsedLevel(int value) override { level = value; }
    int MaxLevel() const override { return 5; }

    int level = 1;
    float exp = 0;
};
REGISTER_TYPE(HundredBar);

/// A hero's level bar, at 10 experience a level.
class HeroBar final : public ExpCharacterBase {
public:
    static void Describe(Type<HeroBar>& type) { type.Base<ExpCharacterBase>(); }

    float UsedExp() const override { return static_cast<float>(characterProgress->exp); }
    // The cast cuts a fraction off, so 1.9 is stored as 1.
    void SetUsedExp(float value) override { characterProgress->exp = static_cast<int>(value); }
    float UsedExpNeeded(int) const override { return 10; }
    int UsedLevel() const override { return characterProgress->level; }
    void SetUsedLevel(int value) override { characterProgress->level = value; }
    int MaxLevel() const override { return 50; }
};
REGISTER_TYPE(HeroBar);

class ExpBar : public HubTest {
protected:
    ExpBar() {
        game.WriteAsset("templates/Cheer.xml", R"(<Label text="Level up!" />)");
        game.WriteAsset("templates/Sparkle.xml", "<Image />");
        root = game.SpawnXml(R"(<Canvas><HundredBar name="Bar" expBar="#Fill" visualExpBar="#Preview"
                levelText="#Level" levelRichText="#Rich" expText="#Exp" visualExpText="#Plus"
                addMaxLevel="true" levelUpText="templates/Cheer" levelUpEffect="templates/Sparkle" />
            <Image name="Fill" /><Image name="Preview" /><Label name="Level" /><Label name="Rich" />
            <Label name="Exp" /><Label name="Plus" /></Canvas>)");
        bar = root->Find("Bar")->GetComponent<HundredBar>();
        // Subscribed before the first step, so the list also catches the report of the starting
        // level and begins as {1}.
        bar->onLevelUp.Subscribe(bar, [this](int level) { levelUps.push_back(level); });
        // Subscribed under the bar, which is the key that the destructor unsubscribes by.
        DataStorage::onBeforeSave.Subscribe(bar, [this] { ++saves; });
        game.Step();
    }
    // The game saves as it quits, after this fixture's members are gone.
    ~ExpBar() override { DataStorage::onBeforeSave.Unsubscribe(bar.Get()); }

    std::string Text(const std::string& name) const { return root->Find(name)->GetComponent<Label>()->Text(); }
    bool Shown(const std::string& name) const { return root->Find(name)->IsActive(); }
    float Fill(const std::string& name) const { return root->Find(name)->GetComponent<Image>()->FillAmount(); }

    Ref<SceneObject> root;
    Ref<HundredBar> bar;
    std::vector<int> levelUps;
    int saves = 0;
};

}  // namespace

TEST_F(ExpBar, GainsBecomeLevelsAndEachLevelUpSaves) {
    EXPECT_EQ(levelUps, std::vector{1});
    EXPECT_EQ(bar->startLevel, 1);
    // At 100 a level, 250 lifts the bar from 1 to 3 and leaves 50. The jump is reported once, with
    // the level reached, and saves once.
    bar->ExpPlus(250);
    EXPECT_EQ(bar->level, 3);
    EXPECT_FLOAT_EQ(bar->exp, 50);
    EXPECT_EQ(levelUps, (std::vector{1, 3}));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Text("Level"), "Lv 3");
    EXPECT_EQ(Text("Rich"), "Lv 3/5");
    EXPECT_EQ(Text("Exp"), "50/100");
    EXPECT_FLOAT_EQ(Fill("Fill"), 0.5f);
    const Ref<SceneObject> cheer = World::Find("Cheer(Clone)");
    ASSERT_TRUE(cheer);
    EXPECT_TRUE(cheer->Find("Sparkle(Clone)"));
    EXPECT_FLOAT_EQ(cheer->Position().y, bar->Self().Position().y + 3.35f);

    bar->multiplier = 2;
    // The multiplier doubles the gain to 20, so 50 becomes 70 and the earned total 270. No level
    // is reached, so the count of saves stays at 1.
    bar->ExpPlus(10);
    EXPECT_FLOAT_EQ(bar->exp, 70);
    EXPECT_FLOAT_EQ(bar->earnedExp, 270);
    EXPECT_EQ(saves, 1);
}

TEST_F(ExpBar, TheMaximumLevelCutsTheRestOffAndTakesNoMore) {
    // Levels 1 to 5 take 4 * 100 = 400. The other 70 is dropped and does not count as earned
    // either.
    bar->ExpPlus(470);
    EXPECT_EQ(bar->level, 5);
    EXPECT_FLOAT_EQ(bar->exp, 0);
    EXPECT_FLOAT_EQ(bar->earnedExp, 400);
    EXPECT_EQ(Text("Exp"), "");
    bar->ExpPlus(30);
    EXPECT_FLOAT_EQ(bar->earnedExp, 400);
    EXPECT_EQ(levelUps, (std::vector{1, 5}));
}

TEST_F(ExpBar, APreviewShowsTheLevelThatItWouldReach) {
    bar->ExpPlus(60);
    // 60 held and 150 previewed make 210, which is two levels and 10 over: level 3, 10/100 and a
    // fill of 0.1. The real level stays 1.
    bar->SetVisualExp(150);
    EXPECT_EQ(bar->GetVisualLevel(), 3);
    EXPECT_EQ(Text("Level"), "Lv 3");
    EXPECT_EQ(Text("Exp"), "<color=#47A9FF>10</color>/100");
    EXPECT_EQ(Text("Plus"), "+150");
    EXPECT_FALSE(Shown("Fill"));
    EXPECT_TRUE(Shown("Preview"));
    EXPECT_FLOAT_EQ(Fill("Preview"), 0.1f);
    EXPECT_EQ(bar->level, 1);

    // A preview of zero ends it, and the 60 held shows again unchanged.
    bar->SetVisualExp(0);
    EXPECT_TRUE(Shown("Fill"));
    EXPECT_FALSE(Shown("Preview"));
    EXPECT_EQ(Text("Exp"), "60/100");
}

TEST_F(ExpBar, AHeroBarTakesTheSelectedHerosRecordUnlessToldAnother) {
    auto& heroes = DataStorage::currentData->charactersProgress;
    heroes.At("Vovev").exp = 4;
    const auto hero = game.SpawnXml("<HeroBar />")->GetComponent<HeroBar>();
    game.Step();
    // 4 held and 17 gained make 21, which at 10 a level is two levels and 1 over.
    hero->ExpPlus(17);
    EXPECT_EQ(heroes.At("Vovev").level, 3);
    EXPECT_EQ(heroes.At("Vovev").exp, 1);
    // Later gains go to Rado's record, where 10 is exactly one level, and Vovev's keeps its level.
    hero->SetCharacter("Rado");
    hero->ExpPlus(10);
    EXPECT_EQ(heroes.At("Rado").level, 2);
    EXPECT_EQ(heroes.At("Vovev").level, 3);
}
