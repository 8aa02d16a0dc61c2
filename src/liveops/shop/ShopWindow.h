#pragma once

#include <vector>

#include "liveops/shop/ShopData.h"
#include "platform/scene/Component.h"

class AudioSource;
struct ShopSave;

/// The shop: a tab a category, and a row for each stock record of the category shown, bought with one currency each.
class ShopWindow final : public Component {
public:
    static void Describe(Type<ShopWindow>& type);

    void SelectCategory(ShopCategory category);
    /// Rebuilds the rows of the category shown.
    void Refresh();

    /// After every purchase.
    Event<> onBuy;

private:
    void OnStart() override;
    void AddTab(ShopCategory category);
    void AddRow(int recordIndex, const ShopData& row, std::vector<std::string>& shownCurrencies);
    void AddCurrency(const std::string& currency);
    void Buy(int recordIndex, const ShopData& row);

    Ref<SceneObject> shopItemPref;
    ShopCategory currentCategory = ShopCategory::daily;
    Ref<SceneObject> categoryPref;
    Ref<SceneObject> currencyPref;
    Ref<AudioSource> audioSource;
    Ref<SceneObject> itemList;
    std::vector<ShopCategory> categories;
    std::vector<Ref<SceneObject>> tabs;
};
