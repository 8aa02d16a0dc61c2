/*
 * Runs the one-time starter offer: opens it at first sight, counts its time down and sells its
 * contents. firstOfferStart in the save holds the whole state: Min before the first sight, Max
 * once the offer is over, and otherwise the moment it began. A purchase sets it to Max, and the
 * countdown notices this on its next pass and closes the offer.
 */
#include "liveops/offers/StarterPack.h"

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "liveops/shop/Store.h"
#include "platform/core/Lists.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"

namespace {

/// Days, then hours, minutes and seconds, each without leading zeros: "6D 23:5:9".
std::string LeftText(TimeSpan left) {
    return fmt::format("{}D {}:{}:{}", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace

void StarterPack::Describe(Type<StarterPack>& type) {
    type.Field("timeSpanText", &StarterPack::timeSpanText);
    type.Field("timeSpanText2", &StarterPack::timeSpanText2);
    type.Field("starterPackWindow", &StarterPack::starterPackWindow);
    type.Field("hoursLimit", &StarterPack::hoursLimit);
    type.Field("itemsList", &StarterPack::itemsList);
    type.Field("buyButton", &StarterPack::buyButton);
}
REGISTER_TYPE(StarterPack);

// Used both for the display and for the grant, so the player gets exactly what was shown.
std::vector<ItemQty> StarterPack::Contents() {
    return {ItemQty("gold", 50000), ItemQty("pabji", 1), ItemQty("melee_t1as", 1)};
}

// Once the whole menu is up, so that the window that the first sight opens is there to open.
void StarterPack::OnStart() {
    if (itemsList) Inventory::ShowItems(Contents(), *itemsList);
    if (buyButton) buyButton->onClick.Subscribe(this, [this] { Purchase(); });
    SaveDataSecure& save = *DataStorage::currentData;
    if (save.firstOfferStart == DateTime::Min()) {
        // Set before the click below, so the countdown has a start and later visits do not open
        // the window again.
        save.firstOfferStart = DateTime::Now();
        for (const Ref<SceneObject>& child : Self().Children()) {
            // Presses the first button found among the children, as a tap would, and stops there
            // so that only one is pressed.
            if (const Ref<Button> button = child->GetComponentInChildren<Button>()) {
                button->Click();
                break;
            }
        }
    }
    StartRoutine(Countdown());
}

// The test against Max comes first, so that no hours are added to the largest date. With an
// hoursLimit of 48, a start on Monday at 10:00 runs until Wednesday at 10:00, unless the pack is
// on cooldown before that.
bool StarterPack::Running() const {
    const SaveDataSecure& save = *DataStorage::currentData;
    return save.firstOfferStart < DateTime::Max() && save.firstOfferStart.AddHours(hoursLimit) > DateTime::Now() &&
           !Lists::Contains(save.cooldownOffers, std::string(productId));
}

// Checks again about every second, so a purchase ends the loop without a signal of its own. If the
// offer is already over at the start, the loop is skipped and End hides everything at once.
Routine StarterPack::Countdown() {
    while (Running()) {
        const TimeSpan left = DataStorage::currentData->firstOfferStart.AddHours(hoursLimit) - DateTime::Now();
        timeSpanText->SetText(LanguageController::Format("Time Left {0}", LeftText(left)));
        timeSpanText2->SetText(LeftText(left));
        co_await Wait::RealSeconds(1);
    }
    End();
}

void StarterPack::End() {
    // Makes the end permanent: a later change of hoursLimit or of the clock does not bring the
    // offer back.
    DataStorage::currentData->firstOfferStart = DateTime::Max();
    starterPackWindow->OutTransition(false);
    timeSpanText2->Self().SetActive(false);
    Self().SetActive(false);
}

// Gives the items and ends the offer, but does not save; Purchase does that after adding its
// records.
void StarterPack::TakeOffer() {
    DataStorage::currentData->firstOfferStart = DateTime::Max();
    PopUp::ShowGetItems(Contents(), "Items Earned!", false, true, {}, ItemSource::Other, true);
}

void StarterPack::Purchase() {
    // The handler captures nothing and fetches the save when it runs, so it does not rely on this
    // object's fields.
    Store::Buy(this, std::string(productId), [] {
        TakeOffer();
        SaveDataSecure& save = *DataStorage::currentData;
        const std::string id(productId);
        save.offersBought.push_back(id);
        // Added once only, while offersBought above takes an entry for each purchase.
        Lists::AddUnique(save.cooldownOffers, id);
        DataStorage::Save();
    });
}
