/*
 * Builds the gold offers and muffin packs from the price table and turns clicks on them into
 * purchases. OnStart copies the table into a static list, then spawns the entries from two
 * template objects. Gold is paid for with muffins inside BuyGold, while packs and the monthly term
 * go through Store::Buy with a callback into UIFunctions. A bought pack is granted by the static
 * BuyMuffin, which may be called before a shop has started because it waits for the price list.
 * The save's doubleMuffinBought holds row positions, one less than pack ids, and decides both the
 * doubled grant and the markers.
 */
#include "liveops/shop/CurrencyShop.h"

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "liveops/shop/Store.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Lists.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

void CurrencyShop::Describe(Type<CurrencyShop>& type) {
    type.Field("audioSource", &CurrencyShop::audioSource);
    type.Field("goldContainer", &CurrencyShop::goldContainer);
    type.Field("muffinContainer", &CurrencyShop::muffinContainer);
    type.Field("muffinContainerIcons", &CurrencyShop::muffinContainerIcons);
    type.Action("BuyGold", &CurrencyShop::BuyGold);
    type.Action("PurchaseMuffin", &CurrencyShop::PurchaseMuffin);
    type.Action("PurchaseMonthlyMuffins", &CurrencyShop::PurchaseMonthlyMuffins);
}
REGISTER_TYPE(CurrencyShop);

// PurchaseMuffin asks the store for exactly this name: pack 3 is "muffin_pack_3".
std::string CurrencyShop::ProductId(int id) {
    return "muffin_pack_" + std::to_string(id);
}

void CurrencyShop::OnStart() {
    instance = this;
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    currencyPriceData.clear();
    for (const auto& row : SHVAsset::Main().GetSheet<GoldPriceData>()) currencyPriceData.push_back(*row);
    // Set after the list is filled, because it releases the grants waiting in GrantMuffin, which
    // index the list straight away.
    priceDataLoaded = true;

    for (const GoldPriceData& row : currencyPriceData) {
        if (row.gold > 0) AddGoldOffer(row);
    }
    // The template is hidden after the loop; its copies were activated one by one in AddGoldOffer.
    goldContainer->SetActive(false);

    // Sized before the loop because AddMuffinPack writes its marker at the row's position; a row
    // without a pack keeps null.
    doubles.assign(currencyPriceData.size(), nullptr);
    for (int p = 0; p < std::ssize(currencyPriceData); ++p) {
        if (currencyPriceData[p].muffin > 0) AddMuffinPack(p, currencyPriceData[p]);
        RefreshDoubles();
    }
    muffinContainer->SetActive(false);
}

void CurrencyShop::AddGoldOffer(const GoldPriceData& row) {
    const Ref<SceneObject> offer = Spawn(goldContainer, goldContainer->Parent());
    offer->SetActive(true);
    offer->At("Short Desc").GetComponent<Label>()->SetText("<sprite=1>" + LanguageController::Number(row.gold));
    offer->At("Buy Button/Price Text").GetComponent<Label>()->SetText(LanguageController::Number(row.priceMuffin));
    // The handler holds copies of the amounts, since row refers into the static list, which the
    // next shop to start clears and refills.
    offer->At("Buy Button")
        .GetComponent<Button>()
        ->onClick.Subscribe(this, [this, gold = row.gold, price = row.priceMuffin] { BuyGold(gold, price); });
}

// The position is the row's place in the table, not a count of packs: with muffin amounts 0, 100
// and 300, the two packs sit at positions 1 and 2 and are sold as ids 2 and 3. Icons and markers
// are looked up by the same position.
void CurrencyShop::AddMuffinPack(int position, const GoldPriceData& row) {
    const Ref<SceneObject> pack = Spawn(muffinContainer, muffinContainer->Parent());
    pack->SetActive(true);
    if (position < std::ssize(muffinContainerIcons) && muffinContainerIcons[position])
        pack->At("Icon").GetComponent<Image>()->SetSprite(muffinContainerIcons[position]);
    pack->At("Double/Plus Quantity Text").GetComponent<Label>()->SetText("+" + LanguageController::Number(row.muffin));
    doubles[position] = &pack->At("Double");
    pack->At("Short Desc").GetComponent<Label>()->SetText("<sprite=0>" + LanguageController::Number(row.muffin));
    pack->At("Buy Button").GetComponent<Button>()->onClick.Subscribe(this, [this, id = position + 1] {
        PurchaseMuffin(id);
    });
}

void CurrencyShop::RefreshDoubles() {
    const std::vector<int>& bought = DataStorage::currentData->doubleMuffinBought;
    // The save lists positions counted from 0, so the purchase of pack 3 hides the marker at index
    // 2.
    for (int p = 0; p < std::ssize(doubles); ++p) {
        if (doubles[p]) doubles[p]->SetActive(!Lists::Contains(bought, p));
    }
}

void CurrencyShop::PurchaseMuffin(int id) {
    Store::Buy(this, ProductId(id), [id] { UIFunctions::BuyMuffin(id); });
}

void CurrencyShop::PurchaseMonthlyMuffins() {
    if (DataStorage::currentData->onlineTime != DateTime::Min()) return SellMonthlyMuffins();
    // A term counted from a save that never had the server's time would end in year 1, paying nothing.
    OnlineTime::GetTimeForce(this, [this](bool success) {
        // Once the sync has ended, so that the time it brought is in the save; a failure has told the player.
        if (success) Delay(0, [this] { SellMonthlyMuffins(); });
    }, true, syncTimeOutSeconds);
}

void CurrencyShop::SellMonthlyMuffins() {
    Store::Buy(this, "monthly_muffins", [] { UIFunctions::BuyMonthlyMuffins(); });
}

// The balance is checked before the question and again on confirmation, as it may change while the
// question is open. A price equal to the balance goes through: 300 muffins cover a price of 300
// and leave 0.
void CurrencyShop::BuyGold(int gold, int muffinPrice) {
    if (DataStorage::currentData->muffin < muffinPrice) return PopUp::Message("Not enough muffins");
    const std::string question = LanguageController::Format("Buy {0} gold for {1} muffins?", gold, muffinPrice);
    PopUp::Confirmation(question, [this, gold, muffinPrice] {
        // Looked up on confirmation rather than captured with the question, so the check and the
        // payment use the save that is current by then.
        SaveDataSecure& save = *DataStorage::currentData;
        if (save.muffin < muffinPrice) {
            PopUp::Message("Not enough muffins");
        } else {
            PopUp::ShowGetItems({ItemQty("gold", gold)}, "Items Earned!", false, true, {}, ItemSource::Other, true);
            save.muffin -= muffinPrice;
            if (audioSource) audioSource->Play();
        }
        DataStorage::Save();
    });
}

void CurrencyShop::BuyMuffin(int id) {
    Routines::Start(GrantMuffin(id - 1));
}

Routine CurrencyShop::GrantMuffin(int position) {
    // The grant may come before a shop has read the table; checking the position against an empty
    // list would reject a valid pack.
    co_await Wait::Until([] { return priceDataLoaded; });
    if (position < 0 || position >= std::ssize(currencyPriceData)) {
        MyLog::LogError(fmt::format("No muffin pack {} in Gold Price Data", position + 1));
        co_return;
    }
    std::vector<int>& bought = DataStorage::currentData->doubleMuffinBought;
    // For a row of 100 muffins, the first purchase gives 200 and later ones 100. This has to be
    // worked out before the position is added to the list below, or the first purchase would count
    // as a repeat.
    const int muffins = currencyPriceData[position].muffin * (Lists::Contains(bought, position) ? 1 : 2);
    PopUp::ShowGetItems({ItemQty("muffin", muffins)}, "Items Earned!", false, true, {}, ItemSource::Other, true);
    Lists::AddUnique(bought, position);
    DataStorage::Save();
    // The grant does not depend on an open shop; when there is one, its marker is updated to match
    // the save.
    if (instance) instance->RefreshDoubles();
}

// Does nothing when the tagged object, the window under it or its Transition is not found.
void CurrencyShop::OpenWindow() {
    const Ref<SceneObject> currency = World::FindWithTag("Currency");
    const Ref<SceneObject> shop = currency ? currency->Find("Canvas Window/Muffin Shop Window") : nullptr;
    if (const Ref<Transition> window = shop ? shop->GetComponent<Transition>() : nullptr) window->StartTransition();
}
