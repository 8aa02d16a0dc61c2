/*
 * Follows the ids that table rows hold to the items, rows, pictures, actors and texts that they
 * name, so that a mistyped id fails here. The helpers at the top turn the different spellings of a
 * reward (a single id, an entry, a list of entries, a text with commas) into checks of item ids by
 * IsItem. Most tests apply them row by row, while others check the reverse: that rows and
 * conversations asked for by a fixed name are there.
 */
#include "app/language/LanguageData.h"
#include "combat/weapons/WeaponData.h"
#include "hub/farm/PlantSpecsData.h"
#include "hub/food/FoodSpecsData.h"
#include "liveops/coupons/CouponData.h"
#include "liveops/events/GameEventData.h"
#include "liveops/mail/MailboxData.h"
#include "liveops/offers/OfferData.h"
#include "liveops/pass/BattlePassData.h"
#include "liveops/quests/QuestData.h"
#include "liveops/shop/ShopData.h"
#include "liveops/signin/DailySignInData.h"
#include "platform/assets/AssetFiles.h"
#include "platform/core/Text.h"
#include "progression/bond/BondLevelData.h"
#include "progression/gacha/GachaData.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/RewardEntry.h"
#include "stages/enemies/EnemyData.h"
#include "stages/run/StageData.h"
#include "stages/run/SurvivalRewardData.h"
#include "story/Actor.h"
#include "story/ConversationData.h"
#include "story/ConversationParser.h"
#include "story/bubbles/BubbleChatData.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

namespace {

// Returns an AssertionResult, so that a failed expectation names the id, while plain conditions
// can use it as a bool.
testing::AssertionResult IsItem(const std::string& id) {
    if (Inventory::AllItems().Contains(id)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no item asset has the id \"" << id << '"';
}

// One entry may name several ids, and each is checked. An entry that cannot be parsed becomes a
// failure here and does not end the test, so the rows after it are still checked.
void ExpectItems(const std::string& entry) {
    try {
        for (const std::string& id : RewardEntry::Parse(entry).ids) EXPECT_TRUE(IsItem(id)) << entry;
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void ExpectItems(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) ExpectItems(entry);
}

/// A text of entries joined by commas, as a calendar's day or a group of prizes holds them.
void ExpectItemList(std::string_view text) {
    ExpectItems(Text::Split(text, ','));
}

// Accepts only a local .png address and looks for the .svg source of the same name.
testing::AssertionResult IsPicture(const std::string& url) {
    constexpr std::string_view served = "local://pictures/";
    if (!url.starts_with(served) || !url.ends_with(".png")) return testing::AssertionFailure() << url;
    const std::string name = url.substr(served.size(), url.size() - served.size() - 4);
    if (std::filesystem::exists(AssetFiles::SourceFolder() / "pictures" / (name + ".svg")))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "assets/pictures has no " << name << ".svg";
}

}  // namespace

TEST_F(Content, EveryRewardAndPriceNamesAnItem) {
    ForEachRow<ShopData>([](const ShopData& row) {
        EXPECT_TRUE(IsItem(row.itemId));
        // A price needs a quantity above zero besides a known item.
        EXPECT_GT(RewardEntry::Parse(row.price).quantity, 0);
        ExpectItems(row.price);
    });
    ForEachRow<MailboxData>([](const MailboxData& row) { ExpectItems(row.items); });
    ForEachRow<OfferData>([](const OfferData& row) { ExpectItems(row.items); });
    ForEachRow<CouponData>([](const CouponData& row) { ExpectItems(row.items); });
    ForEachRow<QuestData>([](const QuestData& row) { ExpectItems(row.rewards); });
    ForEachRow<BattlePassData>([](const BattlePassData& row) {
        // The plain reward is a bare id, while the elite one is an entry that is parsed; only the
        // special one may be empty.
        EXPECT_TRUE(IsItem(row.reward));
        ExpectItems(row.rewardElite);
        if (!row.rewardSpecial.empty()) EXPECT_TRUE(IsItem(row.rewardSpecial));
    });
    ForEachRow<DailySignInData>([](const DailySignInData& row) {
        for (const auto& [day, reward] : row.values) ExpectItemList(reward);
    });
    ForEachRow<SurvivalRewardData>([](const SurvivalRewardData& row) {
        for (const auto& [chapter, rewards] : row.reward) ExpectItems(rewards);
    });
    ForEachRow<StageData>([](const StageData& row) {
        // Drops are bare ids, while the first and fixed drops are entries and go through the
        // parser.
        for (const std::string& id : row.drops) EXPECT_TRUE(IsItem(id));
        ExpectItems(row.firstDrops);
        ExpectItems(row.fixedDrops);
        for (const std::string& enemy : row.enemyTypes) EXPECT_TRUE(HasRow<EnemyData>(enemy));
        // A stage without a boss leaves the field empty, which is allowed.
        if (!row.boss.empty()) EXPECT_TRUE(HasRow<EnemyData>(row.boss));
    });
    ForEachRow<GachaData>([](const GachaData& row) {
        // Slashes separate the prize groups and commas the entries within one: "a,b/c" is two
        // groups, so the row needs two probabilities.
        const std::vector<std::string> groups = Text::Split(row.itemQtys, '/');
        for (const std::string& group : groups) ExpectItemList(group);
        EXPECT_EQ(row.probabilities.size(), groups.size()) << row.id;
        // A guarantee of 0 means no pity, and then a single group is enough.
        if (row.guarantee > 0)
            EXPECT_GE(groups.size(), 2) << row.id << " needs a group besides the rarest for its pity";
        for (const std::string& id : row.featured) EXPECT_TRUE(IsItem(id));
        EXPECT_TRUE(IsItem(row.iconCost));
    });
}

TEST_F(Content, SpecsBelongToItemsOfTheirKind) {
    ForEachRow<FoodSpecsData>([](const FoodSpecsData& row) {
        // Asserted, because the next line dereferences the item; a failure leaves this row only.
        ASSERT_TRUE(IsItem(row.id));
        EXPECT_EQ(Inventory::GetItem(row.id)->itemCategory, ItemCategory::food);
        EXPECT_GT(row.buffDuration, 0);
    });
    ForEachRow<PlantSpecsData>([](const PlantSpecsData& row) {
        ASSERT_TRUE(IsItem(row.id));
        EXPECT_EQ(Inventory::GetItem(row.id)->itemCategory, ItemCategory::seed);
        EXPECT_GT(row.productionTime, 0);
        EXPECT_GT(row.qty, 0);
    });
}

TEST_F(Content, RowsThatTheGameAsksForByIdOrPositionExist) {
    // The exact number matters here, so adding or removing a bond level means changing this line
    // as well.
    EXPECT_EQ(SHVAsset::Main().GetSheet<BondLevelData>().size(), 7);
    ForEachRow<BondLevelData>([](const BondLevelData& row) { EXPECT_GT(row.expNeeded, 0); });
    EXPECT_TRUE(HasRow<GachaData>("standard"));
    // The calendars are asked for by month, from m1 to m12 without leading zeros.
    for (int month = 1; month <= 12; ++month) EXPECT_TRUE(HasRow<DailySignInData>(fmt::format("m{}", month)));
    for (const char* id : {"melee_t1", "hg_t1", "ar_t1"}) EXPECT_TRUE(HasRow<WeaponData>(id));
    for (const char* id : {"1-1", "MR-15"}) EXPECT_TRUE(HasRow<StageData>(id));
    // Gathers the categories of all first-clear rewards over the whole stage table, since no
    // single stage has to unlock every kind.
    std::set<ItemCategory> unlockedByFirstClears;
    ForEachRow<StageData>([&](const StageData& stage) {
        for (const std::string& entry : stage.firstDrops) {
            for (const std::string& id : RewardEntry::Parse(entry).ids) {
                // Unknown ids are passed over, because the lookup needs an existing item; the test
                // of rewards reports them.
                if (IsItem(id)) unlockedByFirstClears.insert(Inventory::GetItem(id)->itemCategory);
            }
        }
    });
    for (const ItemCategory unlock : {ItemCategory::weapon, ItemCategory::skin, ItemCategory::character})
        EXPECT_TRUE(unlockedByFirstClears.contains(unlock)) << "no first clear unlocks a " << EnumName(unlock);
    int position = 0;
    // Waves must count up from 0 in row order without a gap, so that a row's position equals its
    // wave: the third row has wave 2.
    ForEachRow<SurvivalRewardData>([&](const SurvivalRewardData& row) { EXPECT_EQ(row.wave, position++); });
}

TEST_F(Content, TestersAreNamedByIdsAlone) {
    for (const char* id : {"tester_muffin", "exclusion"}) {
        ASSERT_TRUE(HasRow<MailboxData>(id));
        // An empty entry would match every player without a backend id.
        for (const std::string& entry : Text::Split(SHVAsset::Main().GetFromSheet<MailboxData>(id)->recipient, ',')) {
            EXPECT_NE(entry, "") << id;
            // Spaces are not stripped by the split: "a, b" gives " b", which differs from its
            // trimmed form and fails.
            EXPECT_EQ(Text::Trim(entry), entry) << id;
        }
    }
    // No mail at all may leave its recipient empty, not just the two above.
    ForEachRow<MailboxData>([](const MailboxData& row) { EXPECT_NE(row.recipient, ""); });
}

TEST_F(Content, EventsHaveTheirCalendarsAndBanners) {
    bool hasCalendar = false;
    ForEachRow<GameEventData>([&](const GameEventData& row) {
        // A calendar is optional for an event, but one that is named must exist.
        if (!row.dailySignIn.empty()) EXPECT_TRUE(HasRow<DailySignInData>(row.dailySignIn)) << row.id;
        EXPECT_TRUE(IsPicture(row.imageURL));
        // At least one event must have both; a calendar on one row and a picture on another do not
        // add up.
        hasCalendar |= !row.dailySignIn.empty() && !row.imageURL.empty();
    });
    EXPECT_TRUE(hasCalendar);
}

TEST_F(Content, SpeechBubblesAreHeroesWithTextsAndFaces) {
    ForEachRow<BubbleChatData::BubbleChatSheetData>(
        [](const BubbleChatData::BubbleChatSheetData& row) {
            // Item ids and text keys use the name in lower case, while the actor asset below is
            // found by the name as written.
            const std::string hero = Text::ToLower(row.characterName);
            // The roguelike's shopkeeper speaks in bubbles too, without being a hero.
            EXPECT_TRUE(Inventory::AllItems().Contains(hero) || hero == "old raccoon") << row.characterName;
            // The key joins hero and chat id: Zod with chat 3 needs the text "bubble zod 3", in
            // the large set.
            EXPECT_TRUE(HasRow<LanguageData>(fmt::format("bubble {} {}", hero, row.chatId), SheetSet::large));
            const auto actor = Resources::Find<Actor>("Dialogue Characters/" + row.characterName);
            ASSERT_TRUE(actor) << row.characterName;
            // An empty expression is allowed; any other must be one that this actor has.
            if (!row.expression.empty()) EXPECT_TRUE(actor->expressions.Contains(row.expression)) << row.expression;
        },
        SheetSet::large);
}

TEST_F(Content, ConversationsParseWithoutAnErrorAndHaveThoseThatTheGameNames) {
    // Has to run before the conversations and actors below are read, as the lookups are made
    // against its results.
    ConversationParser::Parse();
    const auto& parsed = *ConversationParser::allConversations;
    // Conversations that are named by fixed text, so renaming one in the table has to be matched
    // here.
    for (const char* name : {"Prologue", "Prologue 2", "Prologue 3", "Event Vuvoru Begin", "Event Vuvoru End",
                             "Event Rado Begin", "Event Rado End", "Stage 1-1 Start", "Stage 1-15 End",
                             "Stage 2-7 Start", "Lodge Opening", "Kitchen Disabled"}) {
        EXPECT_TRUE(parsed.Contains(name)) << name;
    }
    // The bond window and the valentine window play these by the hero's name.
    for (const char* hero : {"Vovev", "Zod", "Vuvoru", "Rado", "Vazad"}) {
        for (const char* episode : {" Bond 1", " Valentine"})
            EXPECT_TRUE(parsed.Contains(std::string(hero) + episode)) << hero << episode;
    }
    ForEachRow<ConversationData>(
        [](const ConversationData& row) {
            for (const std::string& actor : row.actors)
                EXPECT_TRUE(ConversationParser::allActors.Contains(Text::ToLower(actor))) << actor;
            // A line may give fewer expressions than actors, but none without an actor.
            EXPECT_LE(row.expressions.size(), row.actors.size());
            for (size_t i = 0; i < row.messages.size(); ++i) EXPECT_NE(row.messages[i], "") << i;
        },
        SheetSet::large);
}

TEST_F(Content, AnEventWithStagesACalendarAndACodeStayOpenForTenYears) {
    // The start belongs to the window and the expiry does not, so a window that ends at midnight
    // is closed at that moment.
    const auto open = [](const ExpireBase& window, DateTime day) {
        return window.start <= day && day < window.GetExpire();
    };
    const auto coupon = SHVAsset::Main().GetFromSheet<CouponData>("BEARHUG");
    ASSERT_TRUE(coupon);
    // Sampling every 13 days keeps the loop short. After 281 steps it stands 3653 days on, ten
    // years with three leap days, so the last check falls on the anniversary of the first.
    for (DateTime day = *DateTime::Parse("2026-12-29T00:00:00"); day < *DateTime::Parse("2036-12-30T00:00:00");
         day = day + TimeSpan::FromDays(13)) {
        // Starts again for each day, so different events may take turns over the years.
        bool found = false;
        ForEachRow<GameEventData>([&](const GameEventData& row) {
            // One and the same row must have the stages, the calendar and the open window; two
            // events that each have a part do not count.
            found |= !row.stageChapter.empty() && !row.dailySignIn.empty() && open(row.GetExpireBase(), day);
        });
        EXPECT_TRUE(found) << day.ToShortDate();
        EXPECT_TRUE(open(coupon->expireBase, day)) << day.ToShortDate();
    }
}
