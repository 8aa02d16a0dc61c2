/*
 * Turns the currently valid offers into buttons and windows by copying template objects, and keeps
 * them in step with time and purchases. OnStart hides the templates and starts a routine that
 * waits for online time, then SetUp builds a button and window pair per offer and starts a Timer
 * that counts it down. Paid offers go through the store and free ones through Claim; both the
 * grant event and Claim end in Finish, which closes the window and hides the button. Callbacks and
 * routines hold an offer's id, not its data, and look it up again with OfferSystem::Find, so an
 * offer that disappears in the meantime is noticed. The offerButtons list links each id to its
 * pair.
 */
#include "liveops/offers/TimeLimitedOffer.h"

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "app/menu/BackButtonController.h"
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

// A title of blanks counts as missing, so "  " yields the general heading. Either way the text
// passes through translation.
std::string TitleOf(const OfferData& offer) {
    return Text::Trim(offer.title).empty() ? LanguageController::Translate("Time Limited Offer!")
                                           : LanguageController::Translate(offer.title);
}

// The template labels are reused for offer after offer, so text and tag are set in both cases: an
// offer without a discount would otherwise inherit the tag of the one before. A discount of 25
// reads "Save 25%"; 0 empties the text and hides the label's parent, which is the tag.
void WriteDiscount(Label& text, const OfferData& offer) {
    text.SetText(offer.discount > 0 ? LanguageController::Format("Save {0}%", Numbers::Shortest(offer.discount)) : "");
    text.Self().Parent()->SetActive(offer.discount > 0);
}

/// The part of a copy that stands where `part` does in `original`, the copy itself for the original's own.
template <class T>
Ref<T> Counterpart(SceneObject& copy, const Component& part, const SceneObject& original) {
    // The template's root has no path below itself, so a component on the root is fetched straight
    // from the copy's root instead of by path.
    if (&part.Self() == &original) return copy.GetComponent<T>();
    return ExtendedBehaviour::GetComponentOfTemplate<T>(copy, part.Self(), original);
}

}  // namespace

void TimeLimitedOffer::Describe(Type<TimeLimitedOffer>& type) {
    type.Field("offerButtonPref", &TimeLimitedOffer::offerButtonPref);
    type.Field("offerWindowPref", &TimeLimitedOffer::offerWindowPref);
    type.Field("categoryButtonPref", &TimeLimitedOffer::categoryButtonPref);
    type.Field("skinPreviewImage", &TimeLimitedOffer::skinPreviewImage);
    type.Field("previewImage", &TimeLimitedOffer::previewImage);
    type.Field("skinPreviewImage2", &TimeLimitedOffer::skinPreviewImage2);
    type.Field("previewImage2", &TimeLimitedOffer::previewImage2);
    type.Field("button", &TimeLimitedOffer::button);
    type.Field("titleText", &TimeLimitedOffer::titleText);
    type.Field("titleText2", &TimeLimitedOffer::titleText2);
    type.Field("discountText", &TimeLimitedOffer::discountText);
    type.Field("discountText2", &TimeLimitedOffer::discountText2);
    type.Field("descriptionText", &TimeLimitedOffer::descriptionText);
    type.Field("timeLeftText", &TimeLimitedOffer::timeLeftText);
    type.Field("timeLeftText2", &TimeLimitedOffer::timeLeftText2);
    type.Field("itemsList", &TimeLimitedOffer::itemsList);
    type.Field("buyButton", &TimeLimitedOffer::buyButton);
    type.Field("buyButton2", &TimeLimitedOffer::buyButton2);
    type.Field("listOfferButton", &TimeLimitedOffer::listOfferButton);
    type.Action("OpenCategory", &TimeLimitedOffer::OpenCategory);
}
REGISTER_TYPE(TimeLimitedOffer);

template <class T>
Ref<T> TimeLimitedOffer::InButton(SceneObject& copy, const Component& part) const {
    return Counterpart<T>(copy, part, *offerButtonPref);
}

template <class T>
Ref<T> TimeLimitedOffer::InWindow(SceneObject& copy, const Component& part) const {
    return Counterpart<T>(copy, part, *offerWindowPref);
}

// The templates stay hidden as patterns. What is copied from them is shown explicitly: a tab in
// AddTab, an offer's button in OpenCategory and its window through Transition::Show.
void TimeLimitedOffer::OnStart() {
    offerButtonPref->SetActive(false);
    offerWindowPref->SetActive(false);
    categoryButtonPref->SetActive(false);
    listOfferButton->SetActive(false);
    // Finish is put off with a zero delay so that it does not run inside the grant's own
    // notification. The id is captured by value because the reference may be gone by then.
    OfferSystem::onGranted.Subscribe(this, [this](const std::string& id) { Delay(0, [this, id] { Finish(id); }); });
    StartRoutine(SetUpWhenTimed());
}

Routine TimeLimitedOffer::SetUpWhenTimed() {
    // DateTime::Max() stands for a clock that is not known yet. Building earlier would measure
    // each offer's remaining time against that placeholder.
    co_await Wait::Until([] { return OnlineTime::Time() != DateTime::Max(); });
    for (const OfferData* offer : OfferSystem::ValidOffers()) SetUp(*offer);
    // Clicking the first tab runs its handler, which both shows that tab's offers and tints the
    // other tabs. The offer buttons must exist by now, as OpenCategory goes through offerButtons.
    if (!categoryButtons.empty()) categoryButtons.front()->Click();
    RefreshListButton();
}

// The templates' texts are written first, so that each copy carries its offer's.
void TimeLimitedOffer::WriteTexts(const OfferData& offer) {
    titleText->SetText(TitleOf(offer));
    titleText2->SetText(TitleOf(offer));
    WriteDiscount(*discountText, offer);
    WriteDiscount(*discountText2, offer);
    descriptionText->SetText(offer.descriptions.Current());
}

// Builds everything one offer needs. Parts inside the copies are found by their place in the
// template, so the template's fields serve for every copy without the copies having fields of
// their own.
void TimeLimitedOffer::SetUp(const OfferData& offer) {
    // A category gets its tab from the first offer that names it; later offers of the same
    // category find it in the list and add none.
    if (!offer.offerCategory.empty() && !Lists::Contains(categories, offer.offerCategory)) AddTab(offer);
    WriteTexts(offer);
    const Ref<SceneObject> buttonCopy = Spawn(offerButtonPref, offerButtonPref->Parent());
    buttonCopy->SetName("Offer Button " + offer.id);
    const Ref<SceneObject> windowCopy = Spawn(offerWindowPref, offerWindowPref->Parent());
    windowCopy->SetName("Offer Window " + offer.id);
    if (!offer.items.empty()) {
        // The path of the list within the window template is followed again from the copy's root,
        // which gives this offer's own list.
        SceneObject& items = windowCopy->At(ExtendedBehaviour::GetPath(*itemsList, offerWindowPref.Get()));
        Inventory::ShowItems(Inventory::ParseItemsReq(offer.items, true), items);
    }
    ShowPicture(offer, *buttonCopy, *windowCopy);
    InButton<Button>(*buttonCopy, *button)->onClick.Subscribe(this, [windowCopy] { Transition::Show(*windowCopy); });
    SetUpPurchase(offer, *InButton<Button>(*buttonCopy, *buyButton));
    SetUpPurchase(offer, *InWindow<Button>(*windowCopy, *buyButton2));
    // The id is stored rather than the offer's address, since the data is looked up again whenever
    // the pair is used.
    offerButtons.push_back({offer.offerCategory, buttonCopy, windowCopy, offer.id});
    StartRoutine(Timer(offer.id, buttonCopy, windowCopy));
}

void TimeLimitedOffer::AddTab(const OfferData& offer) {
    categories.push_back(offer.offerCategory);
    const Ref<SceneObject> tab = Spawn(categoryButtonPref, categoryButtonPref->Parent());
    tab->SetName(offer.offerCategory);
    tab->SetActive(true);
    tab->At("Text").GetComponent<Label>()->SetText(LanguageController::Translate(offer.offerCategory));
    tab->At("Alert").SetActive(OfferSystem::IsFreeOffer(offer));
    const Ref<Button> tabButton = tab->GetComponent<Button>();
    // The handler runs long after this method, so it keeps its own copy of the category. It reads
    // categoryButtons at the time of the click and therefore also tints tabs that were added after
    // this one.
    tabButton->onClick.Subscribe(this, [this, tabButton, category = offer.offerCategory] {
        OpenCategory(category);
        for (const Ref<Button>& other : categoryButtons)
            other->GetComponent<Image>()->SetColor(other == tabButton ? Color::White() : unchosenTab);
    });
    categoryButtons.push_back(tabButton);
}

// Chooses the picture in steps: the portrait of the skin from the character that has it, else the
// default portrait of a character with that name, else the offer's image address, else what the
// template shows. A skinPreview that matches neither a skin nor a character goes on to the image
// address.
void TimeLimitedOffer::ShowPicture(const OfferData& offer, SceneObject& buttonCopy, SceneObject& windowCopy) {
    const std::vector<Ref<Image>> skinImages{InWindow<Image>(windowCopy, *skinPreviewImage),
                                             InButton<Image>(buttonCopy, *skinPreviewImage2)};
    const std::vector<Ref<Image>> previews{InWindow<Image>(windowCopy, *previewImage),
                                           InButton<Image>(buttonCopy, *previewImage2)};
    // The skin images and the ordinary previews exclude each other, so both groups are switched
    // together, in the window and on the button alike.
    const auto showSkin = [&](bool skin) {
        for (const Ref<Image>& image : skinImages) image->Self().SetActive(skin);
        for (const Ref<Image>& image : previews) image->Self().SetActive(!skin);
    };
    // The images are captured by value because the portrait may arrive after this method has
    // returned. Each is tested first, as Timer may have destroyed its window or button meanwhile.
    const auto setPortrait = [skinImages](Ref<Sprite> portrait) {
        for (const Ref<Image>& image : skinImages) {
            if (image) image->SetSprite(portrait);
        }
    };
    if (!offer.skinPreview.empty()) {
        Ref<CharacterInfo> wearer;
        for (const auto& [name, character] : DataStorage::instance->allCharacters) {
            if (std::ranges::any_of(character->_skins,
                                    [&](const SkinPortrait& skin) { return skin.name == offer.skinPreview; })) {
                wearer = character;
                break;
            }
        }
        // A skin whose wearer has no portrait for it falls back on the offer's picture, not on a hero's name.
        if (wearer) {
            if (wearer->GetPortrait(this, setPortrait, offer.skinPreview, true)) return showSkin(true);
        } else if (const Ref<CharacterInfo> character =
                       DataStorage::instance->allCharacters.ValueOr(offer.skinPreview)) {
            character->GetPortrait(this, setPortrait, "default", true);
            return showSkin(true);
        }
    }
    // Without a picture of its own the offer keeps the template's.
    showSkin(false);
    if (offer.imageURL.empty()) return;
    TextureCache::GetSprite(offer.imageURL, [previews](std::shared_ptr<Sprite> picture) {
        for (const Ref<Image>& image : previews) {
            if (image) image->SetOwnedSprite(picture);
        }
    });
}

// Works for the button on the offer's entry as well as for the one in its window; SetUp calls it
// once for each. Whether the offer is free is settled here, when the handler is attached.
void TimeLimitedOffer::SetUpPurchase(const OfferData& offer, Button& buyButton) {
    Label& text = *buyButton.Self().At("Text").GetComponent<Label>();
    if (OfferSystem::IsFreeOffer(offer)) {
        text.SetText(LanguageController::Translate("Free"));
        buyButton.onClick.Subscribe(this, [this, id = offer.id] { Claim(id); });
    } else {
        text.SetText(LanguageController::Translate("Buy"));
        // The offer is looked up at the click, and nothing happens when it is gone. The completion
        // handler keeps just the id, so it does not depend on offer data that may be replaced
        // while the store is working.
        buyButton.onClick.Subscribe(this, [this, id = offer.id] {
            if (const OfferData* found = OfferSystem::Find(id))
                Store::Buy(this, OfferSystem::ProductId(*found), [id] { OfferSystem::GrantOffer(id); });
        });
    }
}

// Counts one offer down and removes its button and window at the end. The parameters are taken by
// value because the routine goes on after its caller has returned, and references would dangle.
Routine TimeLimitedOffer::Timer(std::string id, Ref<SceneObject> button, Ref<SceneObject> window) {
    const auto end = [&] {
        button->Destroy();
        window->Destroy();
    };
    const OfferData* offer = OfferSystem::Find(id);
    if (!offer || !OfferSystem::OfferValid(*offer)) co_return end();
    const Ref<Label> buttonTime = InButton<Label>(*button, *timeLeftText);
    const Ref<Label> windowTime = InWindow<Label>(*window, *timeLeftText2);
    // The data is fetched anew each second, so the loop ends when the offer is withdrawn or its
    // expiry check fails, not just when the countdown reaches zero.
    while ((offer = OfferSystem::Find(id)) && offer->expireBase.Check()) {
        // A paid offer opens its window by itself the first time it is seen. The record is looked up each tick:
        // loading another one replaces it.
        auto& shown = DataStorage::currentData->offersShownDate;
        // The entry written below marks this id as seen, so the window does not open again on the
        // next tick. Free offers are neither opened nor recorded here.
        if (!shown.Find(id) && !OfferSystem::IsFreeOffer(*offer)) {
            Transition::Show(*window);
            shown[id] = OnlineTime::Time();
        }
        const DateTime expire = OfferSystem::Expire(*offer);
        // An offer without an end has nothing to count, so the texts are cleared and the routine
        // stops. It returns without calling end(), which leaves button and window in place.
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
    // The entry in offerButtons stays behind after the objects are destroyed, which is why
    // OpenCategory and Finish test the references before using them.
    end();
}

// Gives a free offer once. The id in cooldownOffers is the mark of a claim: a second click finds
// it, grants nothing and goes on to Finish, which tidies up the display.
void TimeLimitedOffer::Claim(const std::string& id) {
    SaveDataSecure& save = *DataStorage::currentData;
    const OfferData* offer = OfferSystem::Find(id);
    if (offer && !Lists::Contains(save.cooldownOffers, id)) {
        PopUp::ShowGetItems(Inventory::ParseItemsReqList(offer->items), "Items Earned!", false, true, {},
                            ItemSource::Other, true);
        // The mark is added before saving, so that the saved record knows of the claim.
        save.cooldownOffers.push_back(id);
        DataStorage::Save();
    }
    Finish(id);
}

// May be called more than once for the same offer, and for an id that has no entry; then just the
// list button is refreshed.
void TimeLimitedOffer::Finish(const std::string& id) {
    if (OfferContainer* container = ContainerOf(id)) {
        const Ref<SceneObject>& window = container->windowObject;
        const Ref<BackButtonController> back =
            window && window->IsActive() ? window->GetComponentInChildren<BackButtonController>() : nullptr;
        // Pressing the window's own back button closes it the way the player would, including
        // whatever else that button does. A window that is not open is left alone.
        if (back) back->GetComponent<Button>()->Click();
        if (container->buttonObject) container->buttonObject->SetActive(false);
    }
    RefreshListButton();
}

// The pointer leads into a vector, so it must not be kept across a SetUp, which may move the
// entries.
TimeLimitedOffer::OfferContainer* TimeLimitedOffer::ContainerOf(const std::string& id) {
    const auto found = std::ranges::find(offerButtons, id, &OfferContainer::offer);
    return found == offerButtons.end() ? nullptr : &*found;
}

// Sets every remaining button, not just those of the tab: one from another category, or whose
// offer has ended, is hidden by the same test.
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
    // A free offer that was claimed can still be valid, so the claim mark is checked too;
    // otherwise the alert would stay lit after the claim.
    const bool freeWaits = std::ranges::any_of(valid, [](const OfferData* offer) {
        return OfferSystem::IsFreeOffer(*offer) &&
               !Lists::Contains(DataStorage::currentData->cooldownOffers, offer->id);
    });
    listOfferButton->At("Alert").SetActive(freeWaits);
    listOfferButton->SetActive(!valid.empty());
}
