/*
 * Builds a map of where items come from and where they go, then looks for gaps in it. Tables,
 * source XML files and a new save record all add to the same two maps, keyed by item id, and the
 * test compares these with the inventory. Two short lists stand in for what no table or asset
 * shows. Checks run both ways: an item without a source fails, and so does a source or use that
 * names an unknown item.
 */
#include <map>
#include <set>

#include "combat/weapons/WeaponData.h"
#include "data/save/SaveDataSecure.h"
#include "hub/farm/PlantSpecsData.h"
#include "liveops/coupons/CouponData.h"
#include "liveops/mail/MailboxData.h"
#include "liveops/offers/OfferData.h"
#include "liveops/offers/StarterPack.h"
#include "liveops/pass/BattlePassData.h"
#include "liveops/quests/QuestData.h"
#include "liveops/shop/GoldPriceData.h"
#include "liveops/shop/ShopData.h"
#include "liveops/signin/DailySignInData.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/assets/XmlNode.h"
#include "platform/core/Text.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/gacha/GachaData.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemData.h"
#include "progression/inventory/RewardEntry.h"
#include "stages/run/StageData.h"
#include "stages/run/SurvivalRewardData.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

namespace {

/// Where each item can come from and where it can go, as the tables, the templates and the item assets tell.
class Economy {
public:
    // The readers only add to the maps, so their order doesn't matter.
    Economy() {
        ReadTables();
        ReadAssets();
        ReadStarters();
    }

    // Item id to the places that give it. The places serve the failure messages; the test itself
    // asks only whether an id is there. An id enters together with its first place, so no set in
    // here is empty.
    std::map<std::string, std::set<std::string>> sources;
    // Item id to the places that take it, filled by the same rules as the sources.
    std::map<std::string, std::set<std::string>> uses;

private:
    static constexpr std::string_view itemFolder = "resources/Items/";

    /// Fields of templates and assets that name items: what the player gets from them, or what they take.
    const std::set<std::string> givingFields{"result",  "productResult",   "fishes",   "choices",
                                             "rewards", "firstGachaItems", "defaultBG"};
    // A field belongs in one of the two sets. The giving set is asked first, so a name in both
    // would count as giving only.
    const std::set<std::string> takingFields{"ingredients", "cost", "deliveries", "primaryItemCost", "upgradeMaterial"};

    // Takes a whole reward entry, not a bare id. An entry can name several ids, and each of them
    // gains the place as a source. Columns that hold a bare id skip this and write to the map
    // directly.
    void Give(const std::string& entry, const std::string& place) {
        for (const std::string& id : RewardEntry::Parse(entry).ids) sources[id].insert(place);
    }
    void Take(const std::string& entry, const std::string& place) {
        for (const std::string& id : RewardEntry::Parse(entry).ids) uses[id].insert(place);
    }
    // For a cell that packs several entries into one text; a column already split into entries
    // goes to Give one by one.
    void GiveList(std::string_view text, const std::string& place) {
        for (const std::string& entry : Text::SplitList(text)) Give(entry, place);
    }
    void TakeList(std::string_view text, const std::string& place) {
        for (const std::string& entry : Text::SplitList(text)) Take(entry, place);
    }

    void ReadTables() {
        ForEachRow<StageData>([&](const StageData& row) {
            const std::string place = "stage " + row.id;
            // The drops are bare ids, while the first and fixed drops below are entries that need
            // parsing.
            for (const std::string& id : row.drops) sources[id].insert(place);
            for (const auto* list : {&row.firstDrops, &row.fixedDrops}) {
                for (const std::string& entry : *list) Give(entry, place);
            }
        });
        ForEachRow<SurvivalRewardData>([&](const SurvivalRewardData& row) {
            for (const auto& [chapter, rewards] : row.reward) {
                for (const std::string& entry : rewards) Give(entry, "wave of " + chapter);
            }
        });
        ForEachRow<ShopData>([&](const ShopData& row) {
            sources[row.itemId].insert("shop " + row.id);
            // The price is an entry like a reward, so the item it asks for gains a use under the
            // same shop row.
            Take(row.price, "shop " + row.id);
        });
        ForEachRow<GoldPriceData>([&](const GoldPriceData& row) {
            // A row that yields gold also counts as a use of muffins, since they pay for it. A row
            // that yields muffins adds no use, as no item is spent on it here.
            if (row.gold > 0) sources["gold"].insert("currency shop");
            if (row.gold > 0) uses["muffin"].insert("currency shop");
            if (row.muffin > 0) sources["muffin"].insert("currency shop");
        });
        for (const ItemQty& held : StarterPack::Contents()) sources[held.item->Id()].insert("starter pack");
        ForEachRow<OfferData>([&](const OfferData& row) {
            for (const std::string& entry : row.items) Give(entry, "offer " + row.id);
        });
        ForEachRow<GachaData>([&](const GachaData& row) {
            // The cell has two levels: slashes part the groups, and each group is a list of
            // entries. Splitting off the groups first keeps a slash from ending up inside an
            // entry.
            for (const std::string& group : Text::Split(row.itemQtys, '/')) GiveList(group, "banner " + row.id);
            for (const std::string& id : row.featured) sources[id].insert("banner " + row.id);
            uses[row.iconCost].insert("banner " + row.id);
        });
        ForEachRow<QuestData>([&](const QuestData& row) {
            for (const std::string& entry : row.rewards) Give(entry, "quest " + row.id);
        });
        ForEachRow<BattlePassData>([&](const BattlePassData& row) {
            const std::string place = "pass rank " + std::to_string(row.rank);
            sources[row.reward].insert(place);
            for (const std::string& entry : row.rewardElite) Give(entry, place);
            // The special reward may be blank. Without this test an empty id would enter the
            // sources and fail later as an unknown item.
            if (!row.rewardSpecial.empty()) sources[row.rewardSpecial].insert(place);
        });
        ForEachRow<DailySignInData>([&](const DailySignInData& row) {
            for (const auto& [day, reward] : row.values) GiveList(reward, "sign-in day " + day);
        });
        ForEachRow<MailboxData>([&](const MailboxData& row) {
            for (const std::string& entry : row.items) Give(entry, "mail " + row.id);
        });
        ForEachRow<CouponData>([&](const CouponData& row) {
            for (const std::string& entry : row.items) Give(entry, "coupon " + row.id);
        });
        ForEachRow<WeaponData>([&](const WeaponData& row) {
            // Only a craftable weapon counts the workshop as its source, but the materials of each
            // row count as used.
            if (row.craftAble) sources[row.id].insert("workshop");
            for (const std::string& entry : row.materials) Take(entry, "workshop " + row.id);
        });
        ForEachRow<PlantSpecsData>([&](const PlantSpecsData& row) {
            sources[row.id].insert("seed stall");
            if (row.cost > 0) uses["stella"].insert("seed stall");
        });
        ForEachRow<ItemData>([&](const ItemData& row) {
            // Leaves only this row's callback, so the rows after it are still read. An item with a
            // sell price works on both sides: what the price pays gains a source, and the item
            // itself gains a use.
            if (row.sellPrice.empty()) return;
            GiveList(row.sellPrice, "selling " + row.id);
            uses[row.id].insert("selling");
        });
    }

    void ReadAssets() {
        for (const std::string& path : AssetFiles::List(".", ".xml")) {
            // The listing can hold paths with no XML file in the source folder; these are passed
            // over, so only source files count.
            if (!std::filesystem::exists(AssetFiles::SourceFolder() / (path + ".xml"))) continue;
            if (const XmlNode* root = AssetFiles::FindXml(path)) Walk(*root, "", path);
        }
    }

    /// `field` is the nearest element above that is a field rather than a type: a list such as "fishes".
    void Walk(const XmlNode& node, std::string field, const std::string& path) {
        // The field is passed by value, so a change here reaches the children of this node but not
        // its siblings. With an element "fishes" that holds an element "ItemQty", the capital
        // letter leaves the field at "fishes" for the attributes of the inner one.
        if (!node.name.empty() && std::islower(static_cast<unsigned char>(node.name[0]))) field = node.name;
        for (const XmlNode::Attribute& attribute : node.attributes) {
            // One attribute may list several references, and each is judged alone.
            for (const std::string& value : Text::SplitList(attribute.value)) {
                const std::string reference(Text::Trim(value));
                // References to anything but items end here, before the field's name matters.
                if (!reference.starts_with(itemFolder)) continue;
                const std::string id = reference.substr(reference.rfind('/') + 1);
                // An attribute called "item" says nothing about direction, so the enclosing field
                // decides. Any other attribute speaks for itself:
                // productResult="resources/Items/seeds/abc" makes "abc" a given item whatever
                // element it stands in.
                const std::string& named = attribute.name == "item" ? field : attribute.name;
                if (givingFields.contains(named)) {
                    sources[id].insert(path);
                } else if (takingFields.contains(named)) {
                    uses[id].insert(path);
                } else {
                    // A field in neither set fails instead of being skipped, so a new field that
                    // names items has to be sorted into one of them before the test passes.
                    ADD_FAILURE() << node.Place() << ": does \"" << named << "\" give " << id
                                  << " or take it? Tell the economy test.";
                }
            }
        }
        for (const XmlNode& child : node.children) Walk(child, field, path);
    }

    // What a player owns from the start needs no other source: the weapons that a new save record
    // unlocks, and the characters that CharacterSelect calls starters.
    void ReadStarters() {
        const std::shared_ptr<SaveDataSecure> record = SaveDataSecure::New();
        for (const std::string& id : record->unlockedWeapons) sources[id].insert("a new record");
        for (const Ref<Item>& item : Inventory::AllItemsArray()) {
            if (item->itemCategory == ItemCategory::character && CharacterSelect::IsStarter(item->Id()))
                sources[item->Id()].insert("a new record");
        }
    }
};

/// What only code gives, each with the reason in a word.
const std::map<std::string, std::string> grantedInCode{
    {"isekai_coin", "run"},  // the battles and events of a roguelike run pay it
    {"bell", "giftbox"},     // the fair's gift boxes ring it
    {"worm", "harvest"},     // a harvest turns some up
};

/// What only code spends, each with the reason in a word.
const std::map<std::string, std::string> spentInCode{
    {"daily_point", "chests"},  // the quest window's chests open at its totals
    {"isekai_coin", "cart"},    // the roguelike run's shop
};

}  // namespace

TEST_F(Content, EveryItemHasASourceAndEveryCurrencyAUse) {
    // Everything is gathered here once; the loops below only read it.
    const Economy economy;
    for (const Ref<Item>& item : Inventory::AllItemsArray()) {
        const std::string& id = item->Id();
        EXPECT_TRUE(economy.sources.contains(id) || grantedInCode.contains(id)) << id << " comes from nowhere";
    }
    // Only currencies must have a use. Other items may have a source and nothing that takes them.
    for (const Ref<Item>& currency : Resources::LoadAll<Item>("Items/currencies")) {
        const std::string& id = currency->Id();
        EXPECT_TRUE(economy.uses.contains(id) || spentInCode.contains(id)) << id << " buys nothing";
    }
    // Keeps the two lists short: once a table or asset names such an item, its entry here fails
    // and has to go.
    for (const auto& [id, why] : grantedInCode) EXPECT_FALSE(economy.sources.contains(id)) << id << " needs no word";
    for (const auto& [id, why] : spentInCode) EXPECT_FALSE(economy.uses.contains(id)) << id << " needs no word";
    // The reverse check. A misspelt id in a table would otherwise sit unnoticed in the map, as the
    // loops above start from the known items.
    for (const auto* named : {&economy.sources, &economy.uses}) {
        for (const auto& [id, places] : *named) {
            EXPECT_TRUE(Inventory::AllItems().Contains(id)) << *places.begin() << " names the unknown item " << id;
        }
    }
}
