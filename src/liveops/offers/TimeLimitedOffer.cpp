#include "liveops/offers/TimeLimitedOffer.h"

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/remote/TextureCache.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "data/utility/ExtendedBehaviour.h"
#include "liveops/offers/OfferSystem.h"
#include "liveops/shop/Store.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/inventory/Inventory.h"

namespace {

constexpr Color unchosenTab{0.7f, 0.7f, 0.7f, 1};

std::string TitleOf(const OfferData& offer) {
    return Text::Trim(offer.title).empty() ? LanguageController::Translate("Time Limited Offer!")
                                           : LanguageController::Translate(offer.title);
}

std::string DiscountOf(const OfferData& offer) {
    return offer.discount > 0 ? LanguageController::Format("Save {0}%", Numbers::Shortest(offer.discount)) : "";
}

/// Writes the texts that a button and a window of an offer share.
void WriteTexts(SceneObject& title, SceneObject& discount, const OfferData& offer) {
    title.GetComponent<Label>()->SetText(TitleOf(offer));
    discount.SetActive(offer.discount > 0);
    discount.At("Text").GetComponent<Label>()->SetText(DiscountOf(offer));
}

constexpr std::string_view windowLeft = "Frame/Body/Page/Left/";
constexpr std::string_view windowRight = "Frame/Body/Page/Right/";

SceneObject& WindowPart(SceneObject& window, std::string_view side, std::string_view part) {
    return window.At(std::string(side) + std::string(part));
}

}  // namespace

void TimeLimitedOffer::Describe(Type<TimeLimitedOffer>& type) {
    type.Field("offerButtonPref", &TimeLimitedOffer::offerButtonPref);
    type.Field("offerWindowPref", &TimeLimitedOffer::offerWindowPref);
    type.Field("categoryButtonPref", &TimeLimitedOffer::categoryButtonPref);
    type.Field("listOfferButton", &TimeLimitedOffer::listOfferButton);
    type.Action("OpenCategory", &TimeLimitedOffer::OpenCategory);
}
REGISTER_TYPE(TimeLimitedOffer);

void TimeLimitedOffer::OnStart() {
    offerButtonPref->SetActive(false);
    offerWindowPref->SetActive(false);
    categoryButtonPref->SetActive(false);
    listOfferButton->SetActive(false);
    OfferSystem::onGranted.Subscribe(this, [this](const std::string& id) { Delay(0, [this, id] { Finish(id); }); });
    StartRoutine(SetUpWhenTimed());
}

Routine TimeLimitedOffer::SetUpWhenTimed() {
    co_await Wait::Until([] { return OnlineTime::Time() != DateTime::Max(); });
    for (const OfferData* offer : OfferSystem::ValidOffers()) SetUp(*offer);
    if (!categoryButtons.empty()) categoryButtons.front()->Click();
    RefreshListButton();
}

void TimeLimitedOffer::SetUp(const OfferData& offer) {
    if (!offer.offerCategory.empty() && !Lists::Contains(categories, offer.offerCategory)) AddTab(offer);
    const Ref<SceneObject> button = Spawn(offerButtonPref, offerButtonPref->Parent());
    button->SetName("Offer Button " + offer.id);
    const Ref<SceneObject> window = Spawn(offerWindowPref, offerWindowPref->Parent());
    window->SetName("Offer Window " + offer.id);
    WriteTexts(button->At("Title"), button->At("Discount"), offer);
    WriteTexts(WindowPart(*window, windowRight, "Title"), WindowPart(*window, windowLeft, "Discount"), offer);
    WindowPart(*window, windowRight, "Description").GetComponent<Label>()->SetText(offer.descriptions.Current());
    if (!offer.items.empty())
        Inventory::ShowItems(Inventory::ParseItemsReq(offer.items, true), WindowPart(*window, windowRight, "Items"));
    ShowPicture(offer, *button, window->At("Frame/Body/Page/Left"));
    button->GetComponent<Button>()->onClick.Subscribe(this, [window] { Transition::Show(*window); });
    SetUpPurchase(offer, button->At("Buy Button"));
    SetUpPurchase(offer, WindowPart(*window, windowRight, "Buy Button"));
    offerButtons.push_back({offer.offerCategory, button, window, offer.id});
    StartRoutine(Timer(offer.id, button, window));
}

void TimeLimitedOffer::AddTab(const OfferData& offer) {
    categories.push_back(offer.offerCategory);
    const Ref<SceneObject> tab = Spawn(categoryButtonPref, categoryButtonPref->Parent());
    tab->SetName(offer.offerCategory);
    tab->SetActive(true);
    tab->At("Text").GetComponent<Label>()->SetText(LanguageController::Translate(offer.offerCategory));
    tab->At("Alert").SetActive(OfferSystem::IsFreeOffer(offer));
    const Ref<Button> button = tab->GetComponent<Button>();
    button->onClick.Subscribe(this, [this, button, category = offer.offerCategory] {
        OpenCategory(category);
        for (const Ref<Button>& other : categoryButtons)
            other->GetComponent<Image>()->SetColor(other == button ? Color::White() : unchosenTab);
    });
    categoryButtons.push_back(button);
}

void TimeLimitedOffer::ShowPicture(const OfferData& offer, SceneObject& button, SceneObject& window) {
    const auto showSkin = [&](bool skin) {
        for (SceneObject* copy : {&button, &window}) {
            copy->At("Picture/Skin Preview").SetActive(skin);
            copy->At("Picture/Preview").SetActive(!skin);
        }
    };
    const std::vector<Ref<Image>> skinImages{button.At("Picture/Skin Preview").GetComponent<Image>(),
                                             window.At("Picture/Skin Preview").GetComponent<Image>()};
    const auto setPortrait = [skinImages](Ref<Sprite> portrait) {
        for (const Ref<Image>& image : skinImages) {
            if (image) image->SetSprite(portrait);
        }
    };
    if (!offer.skinPreview.empty()) {
        for (const auto& [name, character] : DataStorage::instance->allCharacters) {
            const bool hasSkin = std::ranges::any_of(
                character->_skins, [&](const SkinPortrait& skin) { return skin.name == offer.skinPreview; });
            if (!hasSkin) continue;
            if (character->GetPortrait(this, setPortrait, offer.skinPreview, true)) return showSkin(true);
            break;
        }
        if (const Ref<CharacterInfo> character = DataStorage::instance->allCharacters.ValueOr(offer.skinPreview)) {
            character->GetPortrait(this, setPortrait, "default", true);
            return showSkin(true);
        }
    }
    // Without a picture of its own the offer keeps the template's.
    showSkin(false);
    if (offer.imageURL.empty()) return;
    const std::vector<Ref<Image>> previews{button.At("Picture/Preview").GetComponent<Image>(),
                                           window.At("Picture/Preview").GetComponent<Image>()};
    TextureCache::GetSprite(offer.imageURL, [previews](std::shared_ptr<Sprite> picture) {
        for (const Ref<Image>& image : previews) {
            if (image) image->SetOwnedSprite(picture);
        }
    });
}

void TimeLimitedOffer::SetUpPurchase(const OfferData& offer, SceneObject& buyButton) {
    const Ref<Button> button = buyButton.GetComponent<Button>();
    if (OfferSystem::IsFreeOffer(offer)) {
        buyButton.At("Text").GetComponent<Label>()->SetText(LanguageController::Translate("Free"));
        button->onClick.Subscribe(this, [this, id = offer.id] { Claim(id); });
    } else {
        buyButton.At("Text").GetComponent<Label>()->SetText(LanguageController::Translate("Buy"));
        button->onClick.Subscribe(this, [this, id = offer.id] {
            if (const OfferData* found = OfferSystem::Find(id))
                Store::Buy(this, OfferSystem::ProductId(*found), [id] { OfferSystem::GrantOffer(id); });
        });
    }
}

Routine TimeLimitedOffer::Timer(std::string id, Ref<SceneObject> button, Ref<SceneObject> window) {
    const auto end = [&] {
        button->Destroy();
        window->Destroy();
    };
    const OfferData* offer = OfferSystem::Find(id);
    if (!offer || !OfferSystem::OfferValid(*offer)) co_return end();
    const Ref<Label> buttonTime = button->At("Time Left").GetComponent<Label>();
    const Ref<Label> windowTime = WindowPart(*window, windowLeft, "Time Left").GetComponent<Label>();
    while ((offer = OfferSystem::Find(id)) && offer->expireBase.Check()) {
        // A paid offer opens its window by itself the first time it is seen. The record is looked up each tick:
        // loading another one replaces it.
        auto& shown = DataStorage::currentData->offersShownDate;
        if (!shown.Find(id) && !OfferSystem::IsFreeOffer(*offer)) {
            Transition::Show(*window);
            shown[id] = OnlineTime::Time();
        }
        const DateTime expire = OfferSystem::Expire(*offer);
        if (expire == DateTime::Max()) {
            buttonTime->SetText("");
            windowTime->SetText("");
            co_return;
        }
        const TimeSpan left = expire - OnlineTime::Time();
        if (left <= TimeSpan()) break;
        const std::string text = ExtendedBehaviour::ParseToText(left);
        buttonTime->SetText(text);
        windowTime->SetText(LanguageController::Format("Time Left {0}", text));
        co_await Wait::RealSeconds(1);
    }
    end();
}

void TimeLimitedOffer::Claim(const std::string& id) {
    SaveDataSecure& save = *DataStorage::currentData;
    const OfferData* offer = OfferSystem::Find(id);
    if (offer && !Lists::Contains(save.cooldownOffers, id)) {
        PopUp::ShowGetItems(Inventory::ParseItemsReqList(offer->items), "Items Earned!", false, true, {},
                            ItemSource::Other, true);
        save.cooldownOffers.push_back(id);
        DataStorage::Save();
    }
    Finish(id);
}

void TimeLimitedOffer::Finish(const std::string& id) {
    if (OfferContainer* container = ContainerOf(id)) {
        if (container->windowObject && container->windowObject->IsActive())
            container->windowObject->At("Frame/Close").GetComponent<Button>()->Click();
        if (container->buttonObject) container->buttonObject->SetActive(false);
    }
    RefreshListButton();
}

TimeLimitedOffer::OfferContainer* TimeLimitedOffer::ContainerOf(const std::string& id) {
    const auto found = std::ranges::find(offerButtons, id, &OfferContainer::offer);
    return found == offerButtons.end() ? nullptr : &*found;
}

void TimeLimitedOffer::OpenCategory(const std::string& category) {
    for (const OfferContainer& container : offerButtons) {
        const OfferData* offer = OfferSystem::Find(container.offer);
        if (container.buttonObject)
            container.buttonObject->SetActive(container.category == category && offer &&
                                              OfferSystem::OfferValid(*offer));
    }
}

void TimeLimitedOffer::RefreshListButton() {
    const std::vector<const OfferData*> valid = OfferSystem::ValidOffers();
    const bool freeWaits = std::ranges::any_of(valid, [](const OfferData* offer) {
        return OfferSystem::IsFreeOffer(*offer) &&
               !Lists::Contains(DataStorage::currentData->cooldownOffers, offer->id);
    });
    listOfferButton->At("Alert").SetActive(freeWaits);
    listOfferButton->SetActive(!valid.empty());
}
