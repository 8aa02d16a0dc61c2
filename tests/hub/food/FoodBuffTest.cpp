/*
 * Checks food from both sides: what a dish is worth and says about itself, and how long its buff
 * lasts once eaten. The specs are reached through the inventory's items and changed in place, so a
 * test can set a duration and at once read the text made from it. The meal eaten lives in one
 * saved record, which FoodBuff reads for its description and applies to a hero spawned with a
 * StatusContainer.
 */
#include "combat/stats/StatusContainer.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "hub/food/FoodBuff.h"
#include "hub/food/FoodSpecs.h"
#include "hub/food/FoodSpecsData.h"
#include "hub/kitchen/Recipe.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemUse.h"
#include "support/Game.h"

namespace {

Ref<FoodSpecs> Specs(const std::string& food) {
    // The cast yields null for an item that is not a food, and the callers use the result
    // unchecked, so pass only ids of foods.
    return Ref<FoodSpecs>(dynamic_cast<FoodSpecs*>(Inventory::GetItem(food)->itemSpecs.Get()));
}

}  // namespace

TEST_F(HubTest, AFoodWithoutItsOwnRewardPaysAThirdMoreThanItsIngredientsRoundedToEven) {
    // Pond stew: two minnows, which pay nothing, and a tomato of 25 stella; 32.5 rounds to 32.
    EXPECT_EQ(Specs("pond_stew")->IngredientsCost(), 25);
    // The factor is 1.3, and 25 x 1.3 = 32.5 is a tie; it goes to the even 32, where rounding
    // halves up would pay 33.
    EXPECT_EQ(Specs("pond_stew")->DeliveryReward(), 32);
    // Berry tart: three strawberries of 18 stella; 70.2 rounds to 70.
    EXPECT_EQ(Specs("berry_tart")->DeliveryReward(), 70);
    EXPECT_EQ(Specs("candy")->DeliveryReward(), 15) << "its own reward stands";
}

TEST_F(HubTest, ATagThatNamesNoCookingTagIsPassedOver) {
    auto row = SHVAsset::Main().GetFromSheet<FoodSpecsData>("pond_stew");
    ASSERT_TRUE(row);
    // One tag as written, one that matches nothing and one in capitals, which has to be recognised
    // whatever its case.
    row->tags = {"seafood", "spicy", "SWEETS"};
    const Ref<FoodSpecs> specs = Specs("pond_stew");
    // Reads the changed row again; the new tags replace the old ones instead of being added to
    // them.
    specs->RefreshData("pond_stew");
    EXPECT_EQ(specs->tags, (std::vector<CookingTag>{CookingTag::seafood, CookingTag::sweets}));
}

TEST_F(HubTest, TheTimeLeftCountsEveryHourInItsMinutesAndAnExpiredBuffIsCleared) {
    FoodBuff::GetFoodBuffSave() = FoodBuffSave{.id = "pumpkin_pie", .eatTime = OnlineTime::LocalTime()};
    const struct {
        float minutes;
        const char* shown;
    } cases[] = {{90, "90:00"}, {60, "60:00"}, {65 + 9 / 60.f, "65:09"}, {5 + 9 / 60.f, "05:09"}, {0.5f, "00:30"}};
    for (const auto& [minutes, shown] : cases) {
        Specs("pumpkin_pie")->buffDuration = minutes;
        // The clock may have moved on by a tick since she ate.
        const std::string description = FoodBuff::GetDescription();
        // For 90 minutes this is 5399 seconds, or 89:59.
        const std::string lessASecond = TimeSpan::FromSeconds(minutes * 60 - 1).MinutesAndSeconds();
        EXPECT_TRUE(description.ends_with(shown) || description.ends_with(lessASecond)) << description;
    }

    // The loop left the duration at half a minute, so a meal two hours old is long over.
    FoodBuff::GetFoodBuffSave()->eatTime = OnlineTime::LocalTime() - TimeSpan::FromHours(2);
    // Spawning the component is enough to clear the outdated record; no frame is run.
    const Ref<SceneObject> hero = game.SpawnXml(R"(<Object name="Hero"><StatusContainer /><FoodBuff /></Object>)");
    EXPECT_FALSE(FoodBuff::HaveBuff());
    EXPECT_TRUE(hero->GetComponent<StatusContainer>()->data.statusValues.empty());
}

TEST_F(HubTest, ADishWithoutItsOwnWordsTellsItsBuffAndItsWholeLength) {
    const Ref<Item> pie = Inventory::GetItem("pumpkin_pie");
    const struct {
        float minutes;
        // The dish's own text drops the part of a minute: 45.8 shows as 45:00, although 0.8 of a
        // minute is 48 seconds.
        const char* shown;
    } cases[] = {{90, "Duration 90:00"}, {60, "Duration 60:00"}, {30, "Duration 30:00"}, {45.8f, "Duration 45:00"}};
    for (const auto& [minutes, shown] : cases) {
        Specs("pumpkin_pie")->buffDuration = minutes;
        const std::string description = pie->itemUse->GetDefaultDescription(*pie);
        EXPECT_TRUE(description.starts_with(Specs("pumpkin_pie")->buffs.Print() + "\n")) << description;
        EXPECT_TRUE(description.ends_with(shown)) << description;
    }
}

TEST_F(HubTest, ABuffEatenTenMinutesAgoIsAppliedForWhatIsLeftAndThenTakenOff) {
    FoodBuff::GetFoodBuffSave() =
        FoodBuffSave{.id = "meat_skewer", .eatTime = OnlineTime::LocalTime() - TimeSpan::FromMinutes(10)};
    const Ref<SceneObject> hero = game.SpawnXml(R"(<Object name="Hero"><StatusContainer /><FoodBuff /></Object>)");
    const Ref<StatusContainer> stats = hero->GetComponent<StatusContainer>();
    // The buff is on as soon as the hero is spawned, even though it was eaten earlier.
    EXPECT_FLOAT_EQ(stats->data.GetTotalValue(StatusType::attack), 0.1f);
    // Ten minutes had passed already, so this makes 29 of the buff's 30; the next skip ends it.
    game.SkipTime(TimeSpan::FromMinutes(19));
    // Skipping moves the clock only; the component needs frames to notice it.
    game.Run(1);
    EXPECT_TRUE(FoodBuff::HaveBuff()) << "a minute is left";
    game.SkipTime(TimeSpan::FromMinutes(1));
    game.Run(1);
    EXPECT_FLOAT_EQ(stats->data.GetTotalValue(StatusType::attack), 0);
    EXPECT_FALSE(FoodBuff::HaveBuff());
}
