/*
 * Exercises a unit's health changes, deaths and drops by calling the unit directly, with no weapon
 * involved. The results are read from the health, from counters subscribed to the unit's events,
 * and from the texts and objects that appear in the scene. The fixture first writes small
 * templates for numbers and drops, so the tests know the names to look for.
 */
#include "combat/units/FighterFixture.h"
#include "data/utility/GlobalRandom.h"
#include "platform/scene/World.h"
#include "platform/text/WorldText.h"

namespace {

class Units : public FighterTest {
protected:
    // The files have to exist before a test loads them. The number's delay of 1 s is what lets a
    // test wait 1.1 s and find the field empty.
    Units() {
        game.WriteAsset("templates/Number.xml",
                        R"(<Object name="Number"><WorldText /><DestroyBySeconds delay="1" /></Object>)");
        game.WriteAsset("templates/Medkit.xml", R"(<Object name="Medkit" />)");
        game.WriteAsset("templates/Coin.xml", R"(<Object name="Coin" />)");
    }

    // All three kinds of text share one template, so Numbers() lists damage, criticals and heals
    // alike.
    Ref<Unit> WithNumbers(Ref<Unit> unit) {
        const Ref<SceneObject> number = Assets::Load<SceneObject>("templates/Number");
        unit->damageTextPref = number;
        unit->critTextPref = number;
        unit->healTextPref = number;
        return unit;
    }

    /// The texts of the floating numbers on the field.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (const Ref<WorldText>& text : World::FindComponents<WorldText>()) texts.push_back(text->Text());
        return texts;
    }

    static int Count(std::string_view name) {
        int count = 0;
        World::SceneRoot().Search(Inactive::skip, [&](SceneObject& object) {
            // A match adds 1. The prefix also catches spawned copies such as "Coin(Clone)", and
            // returning false keeps the search going through the rest.
            count += object.Name().starts_with(name);
            return false;
        });
        return count;
    }
};

}  // namespace

TEST_F(Units, DefenseTakesItsShareOfDamageAndOfHealing) {
    const Ref<Unit> bear = WithNumbers(Fighter(200));
    bear->SetHealth(100);
    // Leaves 0.15 of each change: the heal of 100 gives 15, the blow of 20 takes 3. The texts show
    // these reduced amounts without a sign.
    bear->defense = 0.85f;
    bear->AddHealth(100, "pickup");
    EXPECT_FLOAT_EQ(bear->Health(), 115);
    bear->AddHealth(-20, "Rifle", "critical");
    EXPECT_FLOAT_EQ(bear->Health(), 112);
    EXPECT_EQ(bear->dmgType, "critical");
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"15", "3"}));

    int changes = 0;
    bear->onHealthChanged.Subscribe(bear, [&] { ++changes; });
    bear->defense = 1;
    bear->AddHealth(-50, "Rifle");
    EXPECT_FLOAT_EQ(bear->Health(), 112);
    EXPECT_EQ(changes, 1) << "raised though nothing changed";
    EXPECT_EQ(Numbers().size(), 2) << "no number for no change";
    game.Run(1.1);
    EXPECT_TRUE(Numbers().empty()) << "numbers remove themselves";
}

TEST_F(Units, AnOverkillShowsTheWholeBlowAndDiesOnce) {
    const Ref<Unit> bear = WithNumbers(Fighter(20));
    int deaths = 0;
    int damaged = 0;
    // Clearing the default handlers keeps the dead bear in the scene for the checks that follow.
    bear->die.ClearAll();
    bear->die.Subscribe(bear, [&] { ++deaths; });
    bear->onDamaged.Subscribe(bear, [&] { ++damaged; });
    bear->AddHealth(-5, "Rifle");
    // Only 15 health is left, yet the text shows the 50 of the blow.
    bear->AddHealth(-50, "Rifle");
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"5", "50"}));
    EXPECT_FLOAT_EQ(bear->Health(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damaged, 1) << "the lethal blow is no damage event";

    bear->AddHealth(-50, "Rifle", "burn");
    // This call passes no modifier, so it replaces "burn" with an empty one although the health
    // stays as it is.
    bear->AddHealth(50, "pickup");
    EXPECT_FLOAT_EQ(bear->Health(), 0) << "a dead unit takes no change";
    EXPECT_EQ(bear->dmgType, "") << "but keeps the last modifier";
    EXPECT_EQ(deaths, 1);
    bear->RestoreHealth();
    EXPECT_FLOAT_EQ(bear->Health(), 20) << "revival is up to the callers";
}

TEST_F(Units, WithoutADeathHandlerTheUnitRemovesItself) {
    const Ref<Unit> bear = Fighter(10);
    bear->AddHealth(-10, "Rifle");
    game.Step();
    EXPECT_FALSE(bear);
}

TEST_F(Units, TheFirstMaximumIsTheHealthAndARelativeChangeKeepsTheFraction) {
    const Ref<Unit> bear = WithNumbers(Fighter(3));
    EXPECT_FLOAT_EQ(bear->GetMaxHealth(), 3);
    bear->SetMaxHealth(100, true);
    EXPECT_FLOAT_EQ(bear->Health(), 100);
    EXPECT_TRUE(Numbers().empty()) << "filling shows no number";
    bear->SetHealth(50);
    // Half of 100 becomes half of 200. The gain of 50 counts as a heal and shows its number,
    // unlike the filling above.
    bear->SetMaxHealth(200, false, true);
    EXPECT_FLOAT_EQ(bear->Health(), 100);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"50"}));
    // With neither flag the health of 100 is just cut to the new maximum.
    bear->SetMaxHealth(40);
    EXPECT_FLOAT_EQ(bear->Health(), 40);
    EXPECT_FLOAT_EQ(bear->GetHealthPercent(), 1);
}

TEST_F(Units, EachDeathMakesItsDropPassesAndABossPhaseDropsAllButCoinsAndItems) {
    const Ref<SceneObject> medkit = Assets::Load<SceneObject>("templates/Medkit");
    const Ref<SceneObject> coin = Assets::Load<SceneObject>("templates/Coin");
    for (const int passes : {0, 3}) {
        const Ref<Unit> bear = Fighter(10);
        bear->dropCount = passes;
        bear->dropChances = {{.chance = 1, .drop = coin}};
        // Coins of the earlier round may still lie in the scene, so only the difference is
        // compared. With a chance of 1 each pass yields one coin.
        const int before = Count("Coin");
        bear->AddHealth(-10, "Rifle");
        EXPECT_EQ(Count("Coin") - before, passes);
    }

    const Ref<Unit> boss = Fighter(10);
    // The first medkit drops in spite of its chance of 0, because the first argument of RandomDrop
    // skips the roll. The coin and the medkit with an item id are passed over despite their chance
    // of 1.
    boss->dropChances = {
        {.chance = 0, .drop = medkit}, {.chance = 1, .drop = coin}, {.chance = 1, .drop = medkit, .itemID = "honey"}};
    std::vector<std::string> dropped;
    boss->onRandomDrop.Subscribe(boss,
                                 [&](const Ref<SceneObject>& drop) { dropped.push_back(drop->Name().substr(0, 6)); });
    boss->RandomDrop(true, false);
    EXPECT_EQ(dropped, std::vector<std::string>{"Medkit"});
    // If nothing dropped, the lookup would be null; the 0 makes the check fail instead of crashing
    // the test.
    EXPECT_FLOAT_EQ(dropped.empty() ? 0 : World::Find("Medkit(Clone)")->Position().y, 1.5f);
}

TEST_F(Units, AnUnknownItemIsNotDropped) {
    const Ref<Unit> bear = Fighter(10);
    bear->dropChances = {
        {.chance = 1, .drop = Assets::Load<SceneObject>("templates/Medkit"), .itemID = "no_such_item"}};
    int drops = 0;
    bear->onRandomDrop.Subscribe(bear, [&] { ++drops; });
    bear->RandomDrop(false, false);
    EXPECT_EQ(drops, 0);
}
