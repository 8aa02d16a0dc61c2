/*
 * Sells weapons, buffs, healing and rerolls for run coins. Enabling the window fills it at the end
 * of the frame through RefreshStore, which writes the prices and rebuilds both rows of offers from
 * their templates. Purchases go through Buy, which takes the coins and then runs the effect it was
 * given, so an offer is marked sold only after payment. Unlike the camp, a purchase does not
 * finish the node; leaving does, through QuitShop, whether by choice or by one poke too many.
 */
#include "roguelike/nodes/RoguelikeShopAimu.h"

#include <cmath>

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/DataStorage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemDetails.h"
#include "progression/inventory/ItemSlotPref.h"
#include "roguelike/buffs/RoguelikeBuffManager.h"
#include "roguelike/buffs/RoguelikeBuffPref.h"
#include "roguelike/buffs/RoguelikeBuffSO.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"
#include "story/bubbles/BubbleChat.h"

REGISTER_TYPE(RoguelikeShopAimu);

namespace {

constexpr int offerCount = 3;
constexpr int fixedChildren = 2;
constexpr int weaponPriceFactor = 6;
// Bounds the redraws for a weapon not yet offered. If fewer different weapons exist than offers,
// the loop gives up and shows one twice.
constexpr int mostWeaponDraws = 10000;
constexpr const char* coinSprite = "<sprite=5>";

void SetPrice(SceneObject& offer, int price) {
    offer.At("Buy Button/Price")
        .GetComponent<Label>()
        ->SetText(fmt::format("{} {}", coinSprite, LanguageController::Number(price)));
}

Ref<Button> BuyButton(SceneObject& offer) {
    return offer.At("Buy Button").GetComponent<Button>();
}

}  // namespace

void RoguelikeShopAimu::Describe(Type<RoguelikeShopAimu>& type) {
    type.Base<RoguelikeNodeEventWindow>();
    type.Field("healthPrice", &RoguelikeShopAimu::healthPrice);
    type.Field("refreshPrice", &RoguelikeShopAimu::refreshPrice);
    type.Field("refreshPriceIncrease", &RoguelikeShopAimu::refreshPriceIncrease);
    type.Field("aimuMaxArmpit", &RoguelikeShopAimu::aimuMaxArmpit);
    type.Field("weaponItemContainer", &RoguelikeShopAimu::weaponItemContainer);
    type.Field("buffItemContainer", &RoguelikeShopAimu::buffItemContainer);
    type.Field("healthPriceText", &RoguelikeShopAimu::healthPriceText);
    type.Field("refreshPriceText", &RoguelikeShopAimu::refreshPriceText);
    type.Field("audioSource", &RoguelikeShopAimu::audioSource);
    type.Field("aimuKick", &RoguelikeShopAimu::aimuKick);
    type.Field("bubbleChat", &RoguelikeShopAimu::bubbleChat);
    type.Field("aimuPortrait", &RoguelikeShopAimu::aimuPortrait);
    type.Field("shakeTarget", &RoguelikeShopAimu::shakeTarget);
    type.Action("BuyHealth", &RoguelikeShopAimu::BuyHealth);
    type.Action("BuyRefresh", &RoguelikeShopAimu::BuyRefresh);
    type.Action("QuitShop", &RoguelikeShopAimu::QuitShop);
    type.Action("InteractArmpit", &RoguelikeShopAimu::InteractArmpit);
}

void RoguelikeShopAimu::OnEnable() {
    // Only this flag starts anew. The refresh and poke counts carry over when the same window is
    // enabled again.
    quitting = false;
    StartRoutine(RefreshAtFrameEnd());
}

Routine RoguelikeShopAimu::RefreshAtFrameEnd() {
    co_await Wait::EndOfFrame();
    RefreshStore();
}

int RoguelikeShopAimu::WeaponPrice(const std::string& weaponId) {
    const Ref<Weapon> weapon = DataStorage::allWeaponsDict.ValueOr(weaponId);
    // An id missing from the weapon table gives a price of 0.
    return weapon ? weaponPriceFactor * weapon->weaponData->basePrice : 0;
}

int RoguelikeShopAimu::BuffPrice(const RoguelikeBuffData& buff) {
    const Ref<RoguelikeBuffSO> definition = RoguelikeBuffManager::FindBuffSO(buff.statusValue.statusType);
    if (!definition) return 0;
    // With a base price of 100, a step of 50 and a multiplier of 2 the buff costs 200.
    return definition->basePrice + RoguelikeBuffManager::MultiplierOf(buff) * definition->priceInc;
}

bool RoguelikeShopAimu::Buy(int price, const std::function<void()>& onBuy) {
    // The price has to leave at least one coin over: 200 coins do not buy at 200, 201 do. A
    // refusal changes nothing and plays nothing.
    if (Inventory::GetItemQty(ROGUELIKE_GOLD) <= price) return false;
    // Paid before onBuy runs, so whatever the callback refreshes already sees the lower balance.
    Inventory::AddItem(ROGUELIKE_GOLD, -price, ItemSource::Other);
    onBuy();
    if (audioSource) audioSource->Play();
    if (bubbleChat) bubbleChat->Chat("thank you");
    return true;
}

void RoguelikeShopAimu::BuyHealth() {
    Buy(healthPrice, [] { RoguelikeStatusWindow::AddHealth(healthBought); });
}

void RoguelikeShopAimu::BuyRefresh() {
    Buy(RefreshPrice(), [this] {
        // Raised before the store is rebuilt, because both the new price label and the weapon seed
        // read it. With the default prices the refreshes cost 200, 250, 300 and so on.
        ++refreshCount;
        RefreshStore();
    });
}

void RoguelikeShopAimu::QuitShop() {
    if (quitting) return;
    quitting = true;
    Delay(quitDelay, [this] {
        // Checked after the delay, since the node may have been finished or changed by then. In
        // that case the window only closes and no node is completed.
        if (ServesCurrentNode()) {
            NodeDone();
        } else {
            Close();
        }
    });
}

void RoguelikeShopAimu::InteractArmpit() {
    if (!bubbleChat || quitting) return;
    // A poke counts only when the bubble accepts the line; a refused one leaves the count and the
    // portrait alone.
    if (!bubbleChat->Chat(fmt::format("ketek {}", aimuArmpitCount + 1), false)) return;
    if (aimuPortrait) Tweens::ShakeRotation(*aimuPortrait, {.duration = 0.4f, .strength = {0, 0, 8}, .vibrato = 14});
    // With a limit of 5, the first four pokes raise the count to 4 and return. The fifth finds 4 +
    // 1 not below 5 and goes on to the kick and the exit.
    if (aimuArmpitCount + 1 < aimuMaxArmpit) {
        ++aimuArmpitCount;
        return;
    }
    if (audioSource && aimuKick) audioSource->PlayOneShot(aimuKick);
    SceneObject& shaken = shakeTarget ? *shakeTarget : Self();
    Tweens::ShakePosition(shaken, {.duration = 0.5f, .strength = {100, 100, 0}, .vibrato = 10, .randomness = 90});
    QuitShop();
}

void RoguelikeShopAimu::RefreshStore() {
    if (healthPriceText) {
        healthPriceText->SetText(
            fmt::format("{}\n{}{}", LanguageController::Translate("Heal 30%"), coinSprite, healthPrice));
    }
    if (refreshPriceText) {
        refreshPriceText->SetText(
            fmt::format("{}\n{}{}", LanguageController::Translate("Refresh"), coinSprite, RefreshPrice()));
    }
    MakeWeaponOffers();
    MakeBuffOffers();
}

void RoguelikeShopAimu::ClearOffers(SceneObject& container) {
    // Starts at the last child, so that removal does not shift the ones still to visit. Inactive
    // children stay, which protects a hidden template standing after the first two.
    for (int i = container.ChildCount() - 1; i >= fixedChildren; --i) {
        if (container.Child(i).IsActive()) container.Child(i).Destroy();
    }
}

void RoguelikeShopAimu::MarkSold(SceneObject& offer) {
    offer.At("Sold").SetActive(true);
    // The disabled button keeps a sold offer from being bought again.
    BuyButton(offer)->SetInteractable(false);
}

void RoguelikeShopAimu::MakeWeaponOffers() {
    if (!weaponItemContainer) return;
    SceneObject& container = *weaponItemContainer->Parent();
    // Has to come before the template is switched on below, as active children from the third on
    // are removed.
    ClearOffers(container);
    // The same node and refresh count give the same seed, so reopening the shop does not reseed
    // the weapon draws. An x of 12.5 gives 1250000, and 1250001 after one refresh. The generator
    // serves the weapons only; the buffs are drawn without it.
    Random generator(static_cast<int64_t>(std::floor(CurrentNodeX() * 100000.0f + static_cast<float>(refreshCount))));
    const int weaponsLevel = RoguelikeSaveData::Instance().weaponsLevel;
    std::vector<std::string> offered;
    // The copies are not switched on one by one, so the template is active while it is copied and
    // hidden again after the loop.
    weaponItemContainer->SetActive(true);
    for (int i = 0; i < offerCount; ++i) {
        std::string weaponId = RoguelikeStatusWindow::RandomWeaponId(&generator);
        for (int draw = 0; draw < mostWeaponDraws && std::ranges::find(offered, weaponId) != offered.end(); ++draw) {
            weaponId = RoguelikeStatusWindow::RandomWeaponId(&generator);
        }
        offered.push_back(weaponId);
        const Ref<SceneObject> offer = Spawn(weaponItemContainer, &container);
        offer->SetName(weaponId);
        const Ref<ItemSlotPref> slot = offer->GetComponentInChildren<ItemSlotPref>();
        Inventory::ShowItem(weaponId, 1, *slot, false, true);
        // Replaces whatever the slot did on a click with the weapon's details, shown at the
        // weapons level held when the offer was made.
        slot->button->onClick.ClearAll();
        slot->button->onClick.Subscribe(
            this, [weaponId, weaponsLevel] { ItemDetails::ShowWeaponDetails(weaponId, weaponsLevel); });
        const int price = WeaponPrice(weaponId);
        SetPrice(*offer, price);
        // Id, price and offer are captured by value, as the click comes after the loop has ended.
        // The inner callback may capture by reference because Buy runs it before returning.
        BuyButton(*offer)->onClick.Subscribe(this, [this, weaponId, price, target = Ref<SceneObject>(offer)] {
            Buy(price, [&] {
                RoguelikeStatusWindow::GiveWeapon(weaponId);
                MarkSold(*target);
            });
        });
    }
    weaponItemContainer->SetActive(false);
}

void RoguelikeShopAimu::MakeBuffOffers() {
    if (!buffItemContainer) return;
    SceneObject& container = *buffItemContainer->Parent();
    ClearOffers(container);
    buffItemContainer->SetActive(true);
    for (int i = 0; i < offerCount; ++i) {
        // Buffs are not compared with each other, so unlike weapons two equal ones may stand side
        // by side.
        const RoguelikeBuffData buff = RoguelikeBuffManager::GenerateRandomBuff(false);
        const Ref<SceneObject> offer = Spawn(buffItemContainer, &container);
        RoguelikeBuffManager::ShowBuffDetail(buff, offer->GetComponentInChildren<RoguelikeBuffPref>().Get(), true);
        const int price = BuffPrice(buff);
        SetPrice(*offer, price);
        BuyButton(*offer)->onClick.Subscribe(this, [this, buff, price, target = Ref<SceneObject>(offer)] {
            Buy(price, [&] {
                // The buff joins the run's list first, so that the refreshed status window can
                // include it.
                RoguelikeSaveData::Instance().roguelikeBuffDatas.push_back(buff);
                RoguelikeStatusWindow::RefreshShown();
                MarkSold(*target);
            });
        });
    }
    buffItemContainer->SetActive(false);
}
