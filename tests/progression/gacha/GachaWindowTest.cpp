/*
 * Drives the gacha window inside the running main menu and checks what a pull pays, what it
 * records and which banners are shown. A test may change a banner's row first, then Open loads the
 * menu and hands back the window, and Pull presses through a purchase on one of its holders.
 * Results are read from the save, the inventory and the pop-ups, which the window shares with the
 * rest of the game. Game time has to run after an action before its results are checked.
 */
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "platform/core/Lists.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/gacha/GachaHolder.h"
#include "progression/gacha/GachaWindow.h"
#include "progression/inventory/Inventory.h"
#include "service/Service.h"
#include "support/Game.h"

namespace {

/// The gacha window of the main menu, opened on banners that a test may change first.
class GachaWindowTest : public HubTest {
protected:
    // Gives the sheet's own row, not a copy, so a change made before Open is what the window
    // reads.
    static GachaData& Row(const std::string& id) { return *SHVAsset::Main().GetFromSheet<GachaData>(id); }

    GachaWindow& Open() {
        UIFunctions::GoToSceneStatic("Character Select", true);
        // Waits for the server's time as well as the scene, since which banners are open and
        // whether a pull goes through depend on it.
        game.RunUntil("the menu and the server's time", [] {
            return Scenes::ActiveName() == "Character Select" && !UIFunctions::IsLoading() &&
                   OnlineTime::SyncedTime() != DateTime::Min();
        });
        SceneObject& window = World::Find("Main Menu/Windows")->At("Gacha Window");
        window.SetActive(true);
        game.Run(0.5);
        return *window.GetComponent<GachaWindow>();
    }

    // Null for a banner that the window hides, which is how the tests tell a hidden one.
    static Ref<GachaHolder> Shown(const GachaWindow& window, const std::string& id) {
        for (const Ref<GachaHolder>& holder : window.Shown()) {
            if (holder->gachaId == id) return holder;
        }
        return nullptr;
    }

    /// How many of an item the last pull gave, before duplicates turned into something else.
    static int Won(const std::string& id) {
        // Prizes are random, so a test adds this to the balance it expects when the currency it
        // checks may itself be among them.
        int won = 0;
        for (const ItemQty& prize : PopUp::LastShowGetItems()) won += prize.item->Id() == id ? prize.qty : 0;
        return won;
    }

    static std::string Price(const Button& button) {
        return button.Self().At("Price Text").GetComponent<Label>()->Text();
    }

    void Pull(GachaWindow& window, const std::string& id, int count) {
        window.PullGacha(count, Shown(window, id));
        game.Run(0.5);
    }

    // Bound while the fixture is built, after its HubTest base, so currentData must be set by
    // then.
    SaveDataSecure& save = *DataStorage::currentData;
};

}  // namespace

TEST_F(GachaWindowTest, ABannerForALaterReleaseStaysHiddenAndLosesItsPity) {
    // Set before Open, so the zero found later shows that opening the window clears the pity of a
    // hidden banner.
    save.generatorGachas["arsenal"].guaranteeCount = 12;
    Row("arsenal").version = "99.0.0";
    GachaWindow& window = Open();
    EXPECT_FALSE(Shown(window, "arsenal"));
    EXPECT_EQ(save.generatorGachas.At("arsenal").guaranteeCount, 0u);
    EXPECT_TRUE(Shown(window, "standard"));
}

TEST_F(GachaWindowTest, ANewBannerIsMarkedUntilSelectedAndTheLaterFrontBannerOpensFirst) {
    Row("arsenal").isFront = true;
    GachaWindow& window = Open();
    EXPECT_EQ(window.Selected()->gachaId, "arsenal") << "of two front banners the later one";
    const Ref<GachaHolder> golden = Shown(window, "golden");
    EXPECT_TRUE(golden->alert->IsActive());
    golden->button->onClick.Raise();
    EXPECT_FALSE(golden->alert->IsActive());
    EXPECT_TRUE(Lists::Contains(save.seenGacha, "golden"));
    EXPECT_TRUE(golden->Self().IsActive());
    EXPECT_FALSE(Shown(window, "arsenal")->Self().IsActive());
}

TEST_F(GachaWindowTest, TicketsPayWhenThereAreEnoughAndMuffinsPayTheRest) {
    GachaWindow& window = Open();
    Inventory::AddItem("skin_ticket", 9);
    window.RefreshGacha();
    const Ref<GachaHolder> outfits = Shown(window, "picnic");
    // Nine tickets cover a single pull, so its price is one ticket, but they fall short of ten, so
    // that button asks for 450 muffins. Payment isn't split: the ten leave 500 - 450 = 50 muffins
    // and all nine tickets.
    EXPECT_EQ(Price(*outfits->pullButton1), "1");
    EXPECT_EQ(Price(*outfits->pullButton10), "450");

    save.muffin = 500;
    Pull(window, "picnic", 10);
    EXPECT_EQ(save.muffin, 50);
    EXPECT_EQ(Inventory::GetItemQty("skin_ticket"), 9 + Won("skin_ticket")) << "no ticket was taken for the ten";
    EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 10) << "an outfit banner gives gold tickets";
    PopUp::HideGetItem();
    game.Run(3);

    Pull(window, "standard", 1);
    // The 50 muffins left over are just the price of one standard pull.
    EXPECT_EQ(save.muffin, 0);
    EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 10) << "the standard banner gives none";
}

TEST_F(GachaWindowTest, ATicketOnlyBannerRefusesTooFewTicketsAndTakesTenTimesItsPriceForTen) {
    GachaWindow& window = Open();
    save.muffin = 1000;
    Inventory::AddItem("gold_skin_ticket", 49);
    // One pull costs 5 gold tickets, so ten cost 50 and 49 are refused. The refusal comes before
    // anything is paid or drawn, which is why the stream's count is still 0.
    Pull(window, "golden", 10);
    EXPECT_TRUE(game.Sees("Not enough Gold Outfit Ticket!"));
    EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 49);
    EXPECT_EQ(save.muffin, 1000);
    EXPECT_FALSE(save.generatorGachas.At("golden").count);

    Inventory::AddItem("gold_skin_ticket", 1);
    Pull(window, "golden", 10);
    EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 0);
    EXPECT_EQ(save.muffin, 1000 + Won("muffin")) << "no muffin pays";
    EXPECT_EQ(save.generatorGachas.At("golden").count, 10u);
}

TEST_F(GachaWindowTest, TooFewMuffinsOpenTheMuffinShop) {
    GachaWindow& window = Open();
    // Ten short of the 50 that a standard pull costs. The message's OK leads to the shop, and the
    // 40 stay untouched.
    save.muffin = 40;
    Pull(window, "standard", 1);
    game.Tap("Message/OK");
    game.Run(0.5);
    EXPECT_TRUE(World::Find("Currency/Canvas Window/Muffin Shop Window"));
    EXPECT_EQ(save.muffin, 40);
}

TEST_F(GachaWindowTest, WhenTheChosenBannerClosesItsTabGoesAndTheFirstBannerOpens) {
    GachaWindow& window = Open();
    const Ref<GachaHolder> outfits = Shown(window, "picnic");
    outfits->button->onClick.Raise();
    // Set after the window has opened, so only the closing of the banner can account for the zero
    // below.
    save.generatorGachas["picnic"].guaranteeCount = 7;
    game.Run(1.1);
    EXPECT_TRUE(outfits->expireText->Text().find('D') != std::string::npos) << outfits->expireText->Text();
    game.SkipTime(TimeSpan::FromDays(40));
    game.Run(1.5);
    EXPECT_FALSE(outfits->button->Self().IsActive());
    EXPECT_EQ(window.Selected()->gachaId, "standard");
    EXPECT_EQ(save.generatorGachas.At("picnic").guaranteeCount, 0u);
    EXPECT_FALSE(Lists::Contains(save.seenGacha, "picnic"));
}

TEST_F(GachaWindowTest, WithoutTheServersTimeNothingIsPaidOrDrawn) {
    GachaWindow& window = Open();
    save.muffin = 500;
    // The fault comes after Open, which itself needs the server's time. The pull asks for the time
    // again before it pays, so it fails here with the balance and the stream unchanged.
    game.GetService().SetFault(Service::Fault::down);
    game.errors.Expect("local://time");
    window.PullGacha(10, Shown(window, "standard"));
    game.AwaitText("Can't connect to server!", 10);
    EXPECT_EQ(save.muffin, 500);
    EXPECT_EQ(save.generatorGachas.At("standard").count, 0u);
    EXPECT_TRUE(PopUp::Loadings().empty()) << "the pull is no longer pending";
}

TEST_F(GachaWindowTest, EachShownBannerGetsAStreamOfThePlayersNumberPlusItsRowsSeedWrappingAtTheTop) {
    save.gachaID = std::numeric_limits<int>::max();
    GachaWindow& window = Open();
    for (const Ref<GachaHolder>& banner : window.Shown()) {
        // Added in 64 bits, as the sum passes the top of an int and signed overflow is undefined.
        // Taking off 2^32 gives the wrapped seed: for the standard banner, whose seed is 17,
        // 2147483647 + 17 - 4294967296 is -2147483632, the lowest int plus 16. Each row needs a
        // seed of at least 1 for the sum to wrap.
        const int64_t sum = int64_t{save.gachaID} + banner->gachaData->seed;
        EXPECT_EQ(save.generatorGachas.At(banner->gachaId).seed, sum - (int64_t{1} << 32)) << banner->gachaId;
        EXPECT_EQ(save.generatorGachas.At(banner->gachaId).count, 0u);
    }
    EXPECT_EQ(save.generatorGachas.At("standard").seed, std::numeric_limits<int>::min() + 16);
}
