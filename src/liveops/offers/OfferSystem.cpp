/*
 * Loads the offers, decides which are valid now and when they end, and grants them. Two records in
 * the save steer this: offersShownDate, from which a duration counts, and cooldownOffers, which
 * hides an offer once granted. Changes of day, week and month clear both for the offers that loop
 * with that period. GrantOffer adds to the cooldown, and OfferValid reads it.
 */
#include "liveops/offers/OfferSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/log/MyLog.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/tables/SHVAsset.h"
#include "data/time/OnlineTime.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/core/Lists.h"
#include "platform/services/AppSettings.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/StageSpawner.h"

void OfferSystem::Describe(Type<OfferSystem>&) {}
REGISTER_TYPE(OfferSystem);

// Before the save is loaded, so that the periods that change at the load are not missed.
void OfferSystem::OnCreate() {
    OnlineTime::OnMonthChange.Subscribe(this, [] { ResetLoop(LoopOfferType::monthly); });
    OnlineTime::OnDayChange.Subscribe(this, [] { ResetLoop(LoopOfferType::daily); });
    OnlineTime::OnWeekChange.Subscribe(this, [] { ResetLoop(LoopOfferType::weekly); });
    DataStorage::onSheetUpdate.Subscribe(this, [] { RefreshOffers(); });
}

void OfferSystem::OnStart() {
    RefreshOffers();
}

// Replaces allOffers, so pointers from Find and ValidOffers must not be kept across a call.
void OfferSystem::RefreshOffers() {
    allOffers.clear();
    for (const auto& row : SHVAsset::Main().GetSheet<OfferData>()) allOffers.push_back(*row);
    // Without a save the offers are still loaded; only the shown dates have to wait.
    if (!DataStorage::currentData) return;
    auto& shown = DataStorage::currentData->offersShownDate;
    for (const OfferData& offer : allOffers) {
        if (IsFreeOffer(offer)) continue;
        // A new run of the offer counts from its next showing.
        const DateTime* date = shown.Find(offer.id);
        // An offer first shown on 3 May whose window now starts on 1 June loses that date, or its
        // duration would already have run out.
        if (date && *date < offer.expireBase.start) shown.Erase(offer.id);
    }
}

// Called for months, weeks and days only, so offers of the other two kinds keep their records
// here. The save must be loaded by the time a period changes.
void OfferSystem::ResetLoop(LoopOfferType loop) {
    SaveDataSecure& save = *DataStorage::currentData;
    for (const OfferData& offer : allOffers) {
        if (offer.loopOfferType != loop) continue;
        save.offersShownDate.Erase(offer.id);
        // Lets the offer be bought again in the new period; offersBought keeps its entry.
        std::erase(save.cooldownOffers, offer.id);
    }
}

bool OfferSystem::IsFreeOffer(const OfferData& offer) {
    return offer.id.starts_with("free");
}

bool OfferSystem::OfferValid(const OfferData& offer) {
    // DateTime::Max stands for a server time that is not known yet, and no offer is valid without
    // one.
    if (OnlineTime::Time() == DateTime::Max()) return false;
    if (!offer.expireBase.Check()) return false;
    if (CharacterProgressSecure::HighestLevel() < offer.levelReq) return false;
    if (!offer.stageReq.empty() && !StageSpawner::IsStageCleared(offer.stageReq)) return false;
    // Hides an offer that asks for a later version than the one running.
    if (DataStorage::IsLaterVersion(offer.version, AppSettings::Version())) return false;
    return !Lists::Contains(DataStorage::currentData->cooldownOffers, offer.id);
}

// The pointers lead into allOffers and hold until the next RefreshOffers.
std::vector<const OfferData*> OfferSystem::ValidOffers() {
    std::vector<const OfferData*> valid;
    for (const OfferData& offer : allOffers) {
        if (OfferValid(offer)) valid.push_back(&offer);
    }
    return valid;
}

const OfferData* OfferSystem::Find(const std::string& id) {
    const auto found = std::ranges::find(allOffers, id, &OfferData::id);
    return found == allOffers.end() ? nullptr : &*found;
}

// A daily, weekly or monthly offer ends with its period, whatever its own window and duration say.
// The others end with their window, or earlier when a duration runs out.
DateTime OfferSystem::Expire(const OfferData& offer) {
    const DateTime now = OnlineTime::Time();
    switch (offer.loopOfferType) {
    case LoopOfferType::daily:
        return now.Date().AddDays(1);
    case LoopOfferType::weekly:
        return ExtendedBehaviour::FirstDayOfNextWeek(now);
    case LoopOfferType::monthly:
        // December needs its own case, since there is no month 13: 15 December 2024 gives 1
        // January 2025.
        return now.Month() == 12 ? DateTime(now.Year() + 1, 1, 1) : DateTime(now.Year(), now.Month() + 1, 1);
    case LoopOfferType::none:
    case LoopOfferType::duration:
        break;
    }
    const DateTime end = offer.expireBase.GetExpire();
    // A free offer is never shown by date, so its duration has nothing to count from.
    if (offer.duration <= 0 || IsFreeOffer(offer)) return end;
    const DateTime* shown = DataStorage::currentData->offersShownDate.Find(offer.id);
    // With a duration of 3, an offer first shown on 10 May at 12:00 ends on 13 May at 12:00, or
    // with its window if that closes sooner. One not shown yet has only the window's end.
    return shown ? std::min(end, shown->AddDays(offer.duration)) : end;
}

// Validity is not checked again, because the purchase is already complete: an offer that closed in
// the meantime is still granted as long as it is in the table.
void OfferSystem::GrantOffer(const std::string& id) {
    SaveDataSecure& save = *DataStorage::currentData;
    const OfferData* offer = Find(id);
    if (!offer) return MyLog::LogError(fmt::format("Offer Data has no offer {} to grant", id));
    // A run of the offer that was granted already is not granted again.
    if (Lists::Contains(save.cooldownOffers, id)) return;
    PopUp::ShowGetItems(Inventory::ParseItemsReqList(offer->items), "Items Earned!", false, true, {},
                        ItemSource::Other, true);
    // offersBought gains an entry with each grant, while the cooldown entry lasts only until
    // ResetLoop removes it.
    save.offersBought.push_back(id);
    save.cooldownOffers.push_back(id);
    DataStorage::Save();
    // Raised after saving, so listeners find the offer already on cooldown.
    onGranted.Raise(id);
}
