#include "data/hub/DataStorage.h"
#include "combat/stats/StatusContainer.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "hub/food/FoodBuff.h"
#include "hub/food/FoodSpecs.h"
#include "hub/food/FoodSpecsData.h"
#include "hub/kitchen/Recipe.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

namespace {

Ref<FoodSpecs> Specs(const std::string& food) {
    return Ref<FoodSpecs>(dynamic_cast<FoodSpecs*>(Inventory::GetItem(food)->itemSpecs.Get()));
}

}  // namespace

TEST_F(HubTest, AFoodWithoutItsOwnRewardPaysAThirdMoreThanItsIngredientsRoundedToEven) {
    // Pond stew: two minnows, which pay nothing, and a tomato of 25 stella; 32.5 rounds to 32.
    EXPECT_EQ(Specs("pond_stew")->IngredientsCost(), 25);
    EXPECT_EQ(Specs("pond_stew")->DeliveryReward(), 32);
    // Berry tart: three strawberries of 18 stella; 70.2 rounds to 70.
    EXPECT_EQ(Specs("berry_tart")->DeliveryReward(), 70);
    EXPECT_EQ(Specs("candy")->DeliveryReward(), 15) << "its own reward stands";
}

TEST_F(HubTest, ATagThatNamesNoCookingTagIsPassedOver) {
    auto row = SHVAsset::Main().GetFromSheet<FoodSpecsData>("pond_stew");
    ASSERT_TRUE(row);
    row->tags = {"seafood", "spicy", "SWEETS"};
    const Ref<FoodSpecs> specs = Specs("pond_stew");
    specs->RefreshData("pond_stew");
    EXPECT_EQ(specs->tags, (std::vector<CookingTag>{CookingTag::seafood, CookingTag::sweets}));
}

TEST_F(HubTest, TheTimeLeftShowsItsMinutesAndSecondsAndAnExpiredBuffIsCleared) {
    FoodBuff::GetFoodBuffSave() = FoodBuffSave{.id = "pumpkin_pie", .eatTime = OnlineTime::LocalTime()};
    // The pie lasts an hour; with one hour, five minutes and nine seconds left only the minutes of the hour show.
    Specs("pumpkin_pie")->buffDuration = 65 + 9 / 60.f;
    const std::string description = FoodBuff::GetDescription();
    EXPECT_TRUE(description.ends_with("05:09") || description.ends_with("05:08")) << description;

    FoodBuff::GetFoodBuffSave()->eatTime = OnlineTime::LocalTime() - TimeSpan::FromHours(2);
    const Ref<SceneObject> hero = game.SpawnXml(R"(<Object name="Hero"><StatusContainer /><FoodBuff /></Object>)");
    EXPECT_FALSE(FoodBuff::HaveBuff());
    EXPECT_TRUE(hero->GetComponent<StatusContainer>()->data.statusValues.empty());
}

TEST_F(HubTest, ABuffEatenTenMinutesAgoIsAppliedForWhatIsLeftAndThenTakenOff) {
    FoodBuff::GetFoodBuffSave() =
        FoodBuffSave{.id = "meat_skewer", .eatTime = OnlineTime::LocalTime() - TimeSpan::FromMinutes(10)};
    const Ref<SceneObject> hero = game.SpawnXml(R"(<Object name="Hero"><StatusContainer /><FoodBuff /></Object>)");
    const Ref<StatusContainer> stats = hero->GetComponent<StatusContainer>();
    EXPECT_FLOAT_EQ(stats->data.GetTotalValue(StatusType::attack), 0.1f);
    game.SkipTime(TimeSpan::FromMinutes(19));
    game.Run(1);
    EXPECT_TRUE(FoodBuff::HaveBuff()) << "a minute is left";
    game.SkipTime(TimeSpan::FromMinutes(1));
    game.Run(1);
    EXPECT_FLOAT_EQ(stats->data.GetTotalValue(StatusType::attack), 0);
    EXPECT_FALSE(FoodBuff::HaveBuff());
}
