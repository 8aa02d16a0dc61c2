/*
 * Matches the shop table against the save so that rows on sale have a stock record. Refresh does
 * the work: it filters the table into allShopData, prunes and adds records, draws the free daily
 * slots and then raises onRefresh. It runs at start, on time updates and on sheet updates. Day and
 * month changes only delete the records of one category, which leaves the next Refresh to make new
 * ones with nothing bought.
 */
#include "liveops/shop/ShopSystem.h"

#include <algorithm>
#include <limits>

#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/core/Random.h"
#include "progression/inventory/Inventory.h"

void ShopSystem::Describe(Type<ShopSystem>&) {}
REGISTER_TYPE(ShopSystem);

void ShopSystem::OnCreate() {
    OnlineTime::OnDayChange.Subscribe(this, [] { RemoveRecordsOf(ShopCategory::daily); });
    OnlineTime::OnMonthChange.Subscribe(this, [] { RemoveRecordsOf(ShopCategory::lodge); });
    OnlineTime::OnUpdateTime.Subscribe(this, [] { Refresh(); });
    DataStorage::onSheetUpdate.Subscribe(this, [] { Refresh(); });
}

// After the save has loaded.
void ShopSystem::OnStart() {
    Refresh();
}

// The currency is the part of the price before the semicolon, "gold" in "gold;500". Both it and
// the item must be known to the inventory, because ShopWindow uses the two items without a null
// check.
bool ShopSystem::OnSale(const ShopData& row) {
    const std::string currency = row.price.substr(0, row.price.find(';'));
    return row.expireBase.Check() && Inventory::AllItems().Contains(row.itemId) &&
           Inventory::AllItems().Contains(currency);
}

int ShopSystem::IndexOf(const std::string& id) {
    const auto found = std::ranges::find(allShopData, id, &ShopData::id);
    return found == allShopData.end() ? -1 : static_cast<int>(found - allShopData.begin());
}

// The pointer leads into allShopData, so it must not be kept across a Refresh.
const ShopData* ShopSystem::Row(const std::string& id) {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &allShopData[index];
}

void ShopSystem::RemoveRecordsOf(ShopCategory category) {
    std::erase_if(DataStorage::currentData->saveShops, [category](const ShopSave& record) {
        // A record whose row is not on sale has no category to compare and stays; Refresh drops
        // it.
        const ShopData* row = Row(record.id);
        return row && row->category == category;
    });
}

void ShopSystem::Refresh() {
    allShopData.clear();
    for (const auto& row : SHVAsset::Main().GetSheet<ShopData>()) {
        if (OnSale(*row)) allShopData.push_back(*row);
    }
    // With no rows the records are left alone; going on would erase the player's whole stock.
    // Listeners are not told either.
    if (allShopData.empty() || !DataStorage::currentData) return;

    std::vector<ShopSave>& records = DataStorage::currentData->saveShops;
    int filled = 0;
    // Walks backwards so that an erase does not shift records still to be visited.
    for (int i = std::ssize(records) - 1; i >= 0; --i) {
        const ShopData* row = Row(records[i].id);
        if (!row) {
            records.erase(records.begin() + i);
        } else if (row->category == ShopCategory::daily) {
            ++filled;
        }
    }

    const auto isDrawn = [](const ShopSave& record) {
        const ShopData* row = Row(record.id);
        return row && row->category == ShopCategory::daily && row->probability > 0;
    };
    std::vector<float> weights;
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(allShopData); ++i) {
        const ShopData& row = allShopData[i];
        // Rows for the draw get no record here; weights and candidates grow together, so an index
        // into one fits the other.
        if (row.category == ShopCategory::daily && row.probability >= 0) {
            weights.push_back(row.probability);
            candidates.push_back(i);
            continue;
        }
        if (std::ranges::any_of(records, [&](const ShopSave& record) { return record.id == row.id; })) continue;
        records.push_back({row.id, 0, row.expireBase.start});
        if (row.probability >= 0 || row.category != ShopCategory::daily) continue;
        // A fixed daily row takes a slot of its own, from the last drawn one when the day is full.
        if (filled < dailyShopMax) {
            ++filled;
        } else if (const auto last = std::ranges::find_if(records.rbegin(), records.rend(), isDrawn);
                   last != records.rend()) {
            // Steps from the reverse iterator to the same element going forward. One record was
            // added and one removed, so filled stays at dailyShopMax.
            records.erase(std::next(last).base());
        }
    }

    // Seeding with the server's day number makes the rolls repeat within a day.
    Random draw(DataStorage::currentData->onlineTime.DayNumber());
    for (; filled < dailyShopMax && !candidates.empty(); ++filled) {
        // A roll of exactly 0 would ask for an unseeded one.
        const double roll = std::max(draw.NextDouble(), std::numeric_limits<double>::min());
        const ShopData& picked = allShopData[candidates[ExtendedBehaviour::RandomChance(weights, roll)]];
        records.push_back({picked.id, 0, picked.expireBase.start});
    }
    onRefresh.Raise();
}
