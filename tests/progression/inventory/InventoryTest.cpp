/*
 * Checks what the inventory really grants when an item is added, and where the grant is stored.
 * AddItem returns the item and quantity given, which may be another item for a duplicate, less
 * than asked under a limit, or nothing for a refused unlock-only grant. Unlocks, cards, stacks and
 * limit counts live in separate parts of the save, so tests compare the returned value with the
 * save behind it. The fixture writes its own item files before the game starts, because their
 * rarity, cap and limit decide the outcome.
 */
#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "platform/storage/Files.h"
#include "platform/ui/Label.h"
#include "progression/cards/CardSystem.h"
#include "progression/inventory/EventChannels.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

using testing::ElementsAre;

namespace {

/// Items of every kind that the inventory treats apart, beside the game's own.
void WriteItems(const Install& install) {
    // The attributes steer the tests: rarity sets what a duplicate turns into, maxQty caps what is
    // held, and limit with limitSource and limitType caps gains from one source over a period. The
    // daily limit of t_honey is 5 from Stage, and its cap is 10.
    const std::pair<const char*, const char*> items[] = {
        {"t_sword", R"(<Item itemCategory="weapon"><itemData rarity="Rare" maxQty="1" /></Item>)"},
        {"t_outfit", R"(<Item itemCategory="skin"><itemData rarity="Epic" maxQty="1" /></Item>)"},
        {"t_scarf", R"(<Item itemCategory="accessories"><itemData rarity="Rare" maxQty="1" /></Item>)"},
        {"t_badge", R"(<Item itemCategory="accessories"><itemData maxQty="1" sellPrice="gold;10" /></Item>)"},
        {"t_meadow", R"(<Item itemCategory="background"><itemData rarity="Uncommon" maxQty="1" /></Item>)"},
        {"t_card", R"(<Item itemCategory="card"><itemData rarity="Rare" /></Item>)"},
        {"t_honey", R"(<Item><itemData maxQty="10" limit="5" limitSource="Stage" limitType="daily" /></Item>)"},
        {"t_cap", R"(<Item itemCategory="accessories"><itemData maxQty="1" limit="2" limitSource="Quest" /></Item>)"},
    };
    for (const auto& [id, xml] : items)
        Files::Write(install.AssetPath() / "resources/Items/tests" / (id + std::string(".xml")), xml);
    Files::Write(install.AssetPath() / "resources/Cards/t_card.xml", R"(<CardStatus id="t_card" />)");
}

// Builds the game by hand, without a scene. The item files must be written before the game is
// created and loads its data, so game is an optional that stays empty until then. It is declared
// after install and so destroyed first, while the files it was built on are still there.
class InventoryTest : public testing::Test {
protected:
    InventoryTest() {
        WriteItems(install);
        game.emplace(install, Game::NoScene());
        game->AwaitData();
    }

    static SaveDataSecure& Save() { return *DataStorage::currentData; }

    static std::pair<std::string, int> Given(const std::string& id, int qty) { return {id, qty}; }
    // Turns an empty result into a pair of its own, so a refusal shows up as a plain mismatch and
    // not as a read of an empty optional.
    static std::pair<std::string, int> Given(const std::optional<ItemQty>& given) {
        return given ? std::pair(given->item->Id(), given->qty) : std::pair(std::string("nothing"), 0);
    }

    Install install;
    std::optional<Game> game;
};

}  // namespace

TEST_F(InventoryTest, WhatCanBeOwnedOnlyOnceTurnsIntoSomethingElse) {
    EXPECT_EQ(Given(Inventory::AddItem("t_sword")), Given("t_sword", 1));
    // Each extra copy of a weapon becomes one quivlet, whose tier follows the weapon: three of the
    // Rare t_sword give three quivlet_t3. Outfits turn into tickets one for one in the same way.
    EXPECT_EQ(Given(Inventory::AddItem("t_sword", 3)), Given("quivlet_t3", 3));
    EXPECT_EQ(Given(Inventory::AddItem("melee_t1", 2)), Given("quivlet_t1", 2));
    EXPECT_THAT(Save().unlockedWeapons, ElementsAre("melee_t1", "hg_t1", "ar_t1", "t_sword"));
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t3"), 3);

    EXPECT_EQ(Given(Inventory::AddItem("t_outfit")), Given("t_outfit", 1));
    EXPECT_EQ(Given(Inventory::AddItem("t_outfit", 2)), Given("skin_ticket", 2));
    EXPECT_THAT(Save().unlockedSkins, ElementsAre("default", "t_outfit"));

    EXPECT_EQ(Given(Inventory::AddItem("rado", 4)), Given("rado", 4));
    // A character already held gives 25 of its material whatever the quantity, so 7 copies give no
    // more than 1. The first grant reported 4, yet a single one is held.
    EXPECT_EQ(Given(Inventory::AddItem("rado", 7)), Given("rado_material", 25));
    EXPECT_EQ(Given(Inventory::AddItem("vovev")), Given("vovev_material", 25));
    EXPECT_EQ(Inventory::GetItemQty("rado"), 1);

    const int gold = DataStorage::GetGold();
    EXPECT_EQ(Given(Inventory::AddItem("t_scarf")), Given("t_scarf", 1));
    // Accessories and backgrounds turn into gold by rarity and number: 2 Rare at 2000 make 4000
    // here, and 3 Uncommon at 1000 make 3000 below, 7000 in all.
    EXPECT_EQ(Given(Inventory::AddItem("t_scarf", 2)), Given("gold", 4000));
    // Two at once while none is held count as a first grant: both are reported, one is kept and
    // the spare pays no gold.
    EXPECT_EQ(Given(Inventory::AddItem("t_meadow", 2)), Given("t_meadow", 2));
    EXPECT_EQ(Inventory::GetItemQty("t_meadow"), 1);
    EXPECT_EQ(Given(Inventory::AddItem("t_meadow", 3)), Given("gold", 3000));
    EXPECT_EQ(DataStorage::GetGold(), gold + 7000);

    // A negative quantity takes the item away and must not be mistaken for a duplicate, which
    // would pay gold.
    EXPECT_EQ(Given(Inventory::AddItem("t_scarf", -1)), Given("t_scarf", -1));
    EXPECT_EQ(Inventory::GetItemQty("t_scarf"), 0);
    EXPECT_EQ(DataStorage::GetGold(), gold + 7000);
}

TEST_F(InventoryTest, CardsBecomeCardsOfTheirOwn) {
    Inventory::AddItem("t_card", 3);
    // Removing by item id leaves cards alone, since each is a card of its own with its own id.
    // Three remain, and the id counter, kept as text, stands at 3.
    Inventory::AddItem("t_card", -1);
    EXPECT_EQ(CardSystem::Instance().ownedCards.size(), 3u);
    EXPECT_EQ(Inventory::GetItemQty("t_card"), 0);
    EXPECT_EQ(Save().uniqueItemId, "3");
    DataStorage::Save();
    EXPECT_EQ(Save().ownedCards.size(), 3u);
}

TEST_F(InventoryTest, ALimitCountsOnlyGainsFromItsSourceUntilItsPeriodEnds) {
    Save().limitedItemCount["t_honey"] = 4;
    // With 4 of the daily 5 used, a request for 3 gives 1. The next gives 0, which is still a
    // result and not an empty one. The Quest gain is outside the limit, so the count stays at 5
    // while 1 + 2 = 3 are held.
    EXPECT_EQ(Given(Inventory::AddItem("t_honey", 3, ItemSource::Stage)), Given("t_honey", 1));
    EXPECT_EQ(Given(Inventory::AddItem("t_honey", 3, ItemSource::Stage)), Given("t_honey", 0));
    EXPECT_EQ(Given(Inventory::AddItem("t_honey", 2, ItemSource::Quest)), Given("t_honey", 2));
    EXPECT_EQ(Save().limitedItemCount.At("t_honey"), 5);
    EXPECT_EQ(Inventory::GetItemQty("t_honey"), 3);

    // A removal gives back no allowance, and a count above a lowered limit gives nothing rather than taking.
    Inventory::AddItem("t_honey", -1, ItemSource::Stage);
    Save().limitedItemCount["t_honey"] = 9;
    EXPECT_EQ(Given(Inventory::AddItem("t_honey", 2, ItemSource::Stage)), Given("t_honey", 0));
    EXPECT_EQ(Save().limitedItemCount.At("t_honey"), 9);
    EXPECT_EQ(Inventory::GetItemQty("t_honey"), 2);

    // The limit is daily, so the weekly change leaves its count and the daily one clears it. After
    // that 20 asked give the full 5, and 2 + 5 = 7 are held.
    DataStorage::TimeChange(RecycleTime::weekly);
    EXPECT_TRUE(Save().limitedItemCount.Contains("t_honey"));
    DataStorage::TimeChange(RecycleTime::daily);
    EXPECT_EQ(Given(Inventory::AddItem("t_honey", 20, ItemSource::Stage)), Given("t_honey", 5));
    EXPECT_EQ(Inventory::GetItemQty("t_honey"), 7);
    // The cap works apart from the limit: all 4 are reported as given, but 7 + 4 stops at 10.
    EXPECT_EQ(Given(Inventory::AddItem("t_honey", 4)), Given("t_honey", 4));
    EXPECT_EQ(Inventory::GetItemQty("t_honey"), 10);
}

TEST_F(InventoryTest, AnUnlockOnlyGrantRestoresOnlyWhatIsMissing) {
    Inventory::AddItem("rado");
    // The flag says whether an unlock-only grant should give the item. Only the missing weapon,
    // outfit, character and scarf are given. What is already owned is refused, and so are stacks,
    // cards, currency, the badge and the limited cap, even though none of these is held as an
    // unlock.
    const std::pair<const char*, bool> cases[] = {
        {"t_sword", true}, {"melee_t1", false}, {"t_outfit", true}, {"rado", false},    {"vovev", false},
        {"zod", false},    {"vazad", true},     {"t_scarf", true},  {"t_badge", false}, {"quivlet_t1", false},
        {"t_cap", false},  {"t_honey", false},  {"t_card", false},  {"gold", false},
    };
    const int gold = DataStorage::GetGold();
    int notices = 0;
    const Subscription counting = Inventory::onGetItem.Subscribe(Inventory::instance.Get(), [&] { ++notices; });
    int granted = 0;
    for (const auto& [id, given] : cases) {
        const auto result = Inventory::AddItem(id, 1, ItemSource::Other, true);
        EXPECT_EQ(result.has_value(), given) << id;
        granted += given;
    }
    // The handler writes to a local by reference, so it must be gone before the test returns.
    Inventory::onGetItem.Unsubscribe(counting);
    EXPECT_EQ(notices, granted);
    // A refused duplicate must not be turned into something else either, so gold, quivlets and
    // material stay as they were.
    EXPECT_EQ(DataStorage::GetGold(), gold);
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t1"), 0);
    EXPECT_EQ(Inventory::GetItemQty("vovev_material"), 0);
    EXPECT_TRUE(Inventory::IsItemOwned("vazad"));
    EXPECT_TRUE(Inventory::IsItemOwned("t_sword"));
}

TEST_F(InventoryTest, UnlocksStayOwnedThroughATableUpdate) {
    Inventory::AddItem("t_sword");
    Inventory::AddItem("t_outfit");
    // Written straight into the save, past the checks of AddItem, so that the update finds an
    // empty entry and a stack above its cap of 10.
    Save().ownedItems["stella"] = 0;
    Save().ownedItems["t_honey"] = 12;
    DataStorage::onSheetUpdate.Raise();
    // The update drops the sword's entry from the owned items, but its quantity is still 1 because
    // the unlock list answers for it.
    EXPECT_FALSE(Inventory::CheckItemExistInData("t_sword"));
    EXPECT_EQ(Inventory::GetItemQty("t_sword"), 1);
    EXPECT_EQ(Inventory::GetItemQty("t_outfit"), 1);
    EXPECT_EQ(Inventory::AddItem("t_sword", 1, ItemSource::Other, true), std::nullopt);
    EXPECT_EQ(Inventory::GetItemQty("t_honey"), 10);
    EXPECT_FALSE(Inventory::CheckItemExistInData("stella"));
    // The first update removed the entry that stood at zero. This one finds none and gives the
    // starting 100.
    DataStorage::onSheetUpdate.Raise();
    EXPECT_EQ(Inventory::GetItemQty("stella"), 100);
}

TEST_F(InventoryTest, GainsAndLossesAreCountedAndHeardOnceAFrame) {
    game->WriteAsset("scenes/Empty.xml", "<Scene />");
    Scenes::Load("Empty");
    game->Step();
    int heard = 0;
    Event<>& changed = Inventory::instance->inventoryChangedChannel->onEventRaised;
    const Subscription hearing = changed.Subscribe(Inventory::instance.Get(), [&] { ++heard; });
    const auto given = Inventory::AddItem("t_honey", 25);
    EXPECT_EQ(given->qty, 25);
    EXPECT_EQ(Inventory::GetItemQty("t_honey"), 10);
    Inventory::ConsumeOrAddItems(ItemCounts{{"t_honey", 4}, {"gold", 100}}, false);
    // Changes are gathered and announced in the next frame, so two calls make one notice and a
    // frame without changes makes none.
    EXPECT_EQ(heard, 0);
    game->Step();
    EXPECT_EQ(heard, 1);
    game->Step();
    EXPECT_EQ(heard, 1);
    changed.Unsubscribe(hearing);
    // Counts what was asked for, not what the cap let in: 25 - 4 = 21, although 10 - 4 = 6 are
    // held. Loading a scene starts these counts again from 0.
    EXPECT_EQ(Inventory::instance->tempItems.At("t_honey"), 21);
    EXPECT_EQ(Inventory::instance->tempItems.At("gold"), -100);

    EXPECT_TRUE(Inventory::CheckInventoryItem(ItemCounts()));
    EXPECT_TRUE(Inventory::CheckInventoryItem(ItemCounts{{"t_honey", 6}, {"gold", 400}}));
    EXPECT_FALSE(Inventory::CheckInventoryItem(ItemCounts{{"t_honey", 7}}));

    Scenes::Load("Empty");
    game->Step();
    EXPECT_EQ(Inventory::instance->tempItems.At("t_honey"), 0);
    EXPECT_EQ(Inventory::instance->tempItems.At("gold"), 0);
}

TEST_F(InventoryTest, AnUnknownItemStopsTheGrantAndTellsThePlayer) {
    const int gold = DataStorage::GetGold();
    const int stella = Inventory::GetItemQty("stella");
    EXPECT_THROW(Inventory::ConsumeOrAddItems(ItemCounts{{"gold", 5}, {"nothing_such", 1}, {"stella", 1}}, true),
                 std::invalid_argument);
    // Entries are handled in order and nothing is rolled back: the gold before the unknown id
    // stays granted, and the stella after it is never reached.
    EXPECT_EQ(DataStorage::GetGold(), gold + 5);
    EXPECT_EQ(Inventory::GetItemQty("stella"), stella);
    game->Step(30);
    EXPECT_TRUE(game->Sees(
        "item: nothing_such\nNot found! Please update the game or contact report bug if you are using the latest version"));

    // In the player's language, with the id in its place.
    LanguageController::SetLanguage(LanguageType::JP);
    EXPECT_THROW(Inventory::AddItem("nothing_else", 1), std::invalid_argument);
    game->Step(30);
    EXPECT_TRUE(game->Sees("アイテム：nothing_else\n見つかりません！ゲームを更新してください。最新版をご利用の場合は、不具合報告からご連絡ください"));
    // Closing the message quits the game, which takes some frames to show.
    game->Tap("OK");
    game->Step(60);
    EXPECT_TRUE(Application::IsQuitting());
}
