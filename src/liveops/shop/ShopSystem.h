#pragma once

#include <vector>

#include "liveops/shop/ShopData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// Keeps the rows on sale and the player's stock of each in the save, and draws the daily shop, the same for every
/// player on the same server day.
class ShopSystem final : public Component {
public:
    static void Describe(Type<ShopSystem>& type);

    /// Rebuilds the rows on sale, drops the stock of rows no longer sold and fills the empty daily slots.
    static void Refresh();
    /// The position of a row on sale, or -1.
    static int IndexOf(const std::string& id);
    static const ShopData* Row(const std::string& id);

    static constexpr int dailyShopMax = 8;
    /// In the table's order.
    static inline std::vector<ShopData> allShopData;
    static inline Event<> onRefresh;

private:
    void OnCreate() override;
    void OnStart() override;
    static void RemoveRecordsOf(ShopCategory category);
    static bool OnSale(const ShopData& row);
};
