#pragma once

#include <vector>

#include "liveops/shop/GoldPriceData.h"
#include "platform/scene/Component.h"

class AudioSource;
class Sprite;

/// The currency shop: gold for muffins, and the muffin packs, whose first purchase gives twice their muffins.
class CurrencyShop final : public Component {
public:
    static void Describe(Type<CurrencyShop>& type);

    /// Every row of "Gold Price Data", read when the first shop of the run starts.
    static inline std::vector<GoldPriceData> currencyPriceData;
    static inline bool priceDataLoaded = false;
    static inline Ref<CurrencyShop> instance;

    /// The product that pack `id` (the row's position + 1) is sold as.
    static std::string ProductId(int id);

    /// Asks the store to sell pack `id`; a completed purchase grants it.
    void PurchaseMuffin(int id);
    /// Asks the store to sell a term of monthly muffins, once the save has the server's time to count it from.
    void PurchaseMonthlyMuffins();
    void BuyGold(int gold, int muffinPrice);
    /// The grant of a bought pack: its muffins, twice over the first time. Waits for the price list.
    static void BuyMuffin(int id);
    /// Opens the muffin shop of the scene, under the object tagged "Currency", when there is one.
    static void OpenWindow();

    /// Shows each pack's double marker until that pack's first purchase.
    void RefreshDoubles();

private:
    void OnStart() override;
    void AddGoldOffer(const GoldPriceData& row);
    void AddMuffinPack(int position, const GoldPriceData& row);
    static Routine GrantMuffin(int position);
    void SellMonthlyMuffins();

    static constexpr int syncTimeOutSeconds = 7;

    Ref<AudioSource> audioSource;
    Ref<SceneObject> goldContainer;
    Ref<SceneObject> muffinContainer;
    /// The icon of the pack of each row; a missing one keeps the template's.
    std::vector<Ref<Sprite>> muffinContainerIcons;
    /// The double marker of each row's pack; none for a row without a pack.
    std::vector<Ref<SceneObject>> doubles;
};
