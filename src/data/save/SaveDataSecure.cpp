/*
 * Defines the stored form of the player's record and turns it into JSON text and back. `Describe`
 * lists the fields, and `JsonForm` uses that list for both reading and writing. A record starts
 * either in `New`, with the first unlocks, or in `Deserialize`, which reads the text and then
 * fills in two lists that older data may hold as null. `OnLoaded` is a separate step that neither
 * of them runs, so the loader must call it.
 */
#include "data/save/SaveDataSecure.h"

#include "data/hub/GlobalReferences.h"
#include "data/save/CustomBaseNumber.h"
#include "platform/core/Lists.h"
#include "platform/core/types/JsonForm.h"
#include "platform/services/AppSettings.h"

namespace {

// Shared by `New` and `Deserialize`, so that a new player and a record with a null list start with
// the same banner seen.
constexpr const char* standardGacha = "standard";

}  // namespace

void SaveDataSecure::Describe(Type<SaveDataSecure>& type) {
    using Save = SaveDataSecure;
    // The text is the key in the stored JSON. Changing one cuts existing saves off from their
    // value, even if the member keeps its name.
    type.Field("selectedCharacter", &Save::selectedCharacter);
    type.Field("cookingCharacter", &Save::cookingCharacter);
    type.Field("frontCharacter", &Save::frontCharacter);
    type.Field("frontBG", &Save::frontBG);
    type.Field("frontScale", &Save::frontScale);
    type.Field("frontPosition", &Save::frontPosition);
    type.Field("levelWeapons", &Save::levelWeapons).AsText();
    type.Field("charactersProgress", &Save::charactersProgress);
    type.Field("unlockedWeapons", &Save::unlockedWeapons);
    type.Field("unlockedSkins", &Save::unlockedSkins);
    type.Field("ownedItems", &Save::ownedItems).AsText();
    type.Field("ownedCards", &Save::ownedCards);
    type.Field("offersBought", &Save::offersBought);
    type.Field("cooldownOffers", &Save::cooldownOffers);
    type.Field("conversationsWatched", &Save::conversationsWatched);
    type.Field("offersShownDate", &Save::offersShownDate);
    type.Field("saveQuests", &Save::saveQuests);
    type.Field("saveShops", &Save::saveShops);
    type.Field("saveMails", &Save::saveMails);
    type.Field("plantSaves", &Save::plantSaves);
    type.Field("deliverySaves", &Save::deliverySaves);
    type.Field("redeemedCoupons", &Save::redeemedCoupons);
    type.Field("seenGacha", &Save::seenGacha);
    type.Field("stageResults", &Save::stageResults).AsText();
    type.Field("stageSaves", &Save::stageSaves);
    type.Field("clearedStage", &Save::clearedStage).AsText();
    type.Field("prologueDone", &Save::prologueDone);
    type.Field("playTime", &Save::playTime);
    type.Field("firstOfferStart", &Save::firstOfferStart);
    type.Field("onlineTime", &Save::onlineTime);
    type.Field("lastSignIn", &Save::lastSignIn);
    type.Field("signInCount", &Save::signInCount).AsText();
    type.Field("eventSignInId", &Save::eventSignInId);
    type.Field("eventLastSignIn", &Save::eventLastSignIn);
    type.Field("eventSignInCount", &Save::eventSignInCount).AsText();
    type.Field("gold", &Save::gold).AsText();
    type.Field("muffin", &Save::muffin).AsText();
    type.Field("lastVersion", &Save::lastVersion).EmptyAsNull();
    type.Field("highestVersion", &Save::highestVersion).EmptyAsNull();
    type.Field("betaTester", &Save::betaTester).AsText();
    type.Field("earlyRewardClaimed", &Save::earlyRewardClaimed).AsText();
    type.Field("analogType", &Save::analogType);
    type.Field("reviewAsked", &Save::reviewAsked);
    type.Field("generatorGachas", &Save::generatorGachas).EmptyAsNull();
    type.Field("gachaID", &Save::gachaID).AsText();
    type.Field("googleId", &Save::googleId);
    type.Field("playfabId", &Save::playfabId);
    type.Field("monthlyMuffins", &Save::monthlyMuffins);
    type.Field("conversationSheetName", &Save::conversationSheetName).EmptyAsNull();
    type.Field("lastStage", &Save::lastStage);
    type.Field("claimedDaily", &Save::claimedDaily).AsText();
    type.Field("energyBlueprint", &Save::energyBlueprint).AsText();
    type.Field("energyTalent", &Save::energyTalent).AsText();
    type.Field("energyEvent", &Save::energyEvent).AsText();
    type.Field("survivalWavePassed", &Save::survivalWavePassed).AsText();
    type.Field("doubleMuffinBought", &Save::doubleMuffinBought).AsText();
    type.Field("limitedItemCount", &Save::limitedItemCount);
    type.Field("farmPlots", &Save::farmPlots);
    type.Field("bearPassSave", &Save::bearPassSave);
    type.Field("foodBuffSave", &Save::foodBuffSave);
    type.Field("caveFloorsCompleted", &Save::caveFloorsCompleted);
    type.Field("muffinDaily", &Save::muffinDaily);
    type.Field("annShown", &Save::annShown);
    type.Field("firstGacha", &Save::firstGacha).AsText();
    type.Field("uniqueItemId", &Save::uniqueItemId);
    type.Field("roguelikeSaveData", &Save::roguelikeSaveData);
    type.Field("bossContinousSave", &Save::bossContinousSave);
    type.Field("forceLoad", &Save::forceLoad);
}

// Fields not set here keep the values from their declarations, such as 500 gold. `energyEvent` is
// among them and stays 0 until `PeriodResets::BeginDay` fills it.
std::shared_ptr<SaveDataSecure> SaveDataSecure::New() {
    const auto save = std::make_shared<SaveDataSecure>();
    save->unlockedWeapons = {"melee_t1", "hg_t1", "ar_t1"};
    save->unlockedSkins = {"default"};
    save->seenGacha = {standardGacha};
    // `lastVersion` stays empty, as the record has not been through a load yet;
    // `SaveMigrations::Repair` sets it.
    save->highestVersion = AppSettings::Version();
    save->roguelikeSaveData.emplace();
    return save;
}

std::shared_ptr<SaveDataSecure> SaveDataSecure::Deserialize(std::string_view text) {
    const Json json = Json::Parse(text);
    // Text can be valid JSON and still be a list or a number, which is refused here before any
    // field is read.
    if (!json.IsObject()) throw JsonError("The text holds no save record");
    // Starts from the declared defaults and not from `New`, so the starting weapons and skin are
    // not added to a record that lacks them.
    const auto save = std::make_shared<SaveDataSecure>();
    JsonForm::Read(json, *save);
    // Must follow the read, because it copies `offersBought`. Repeats are dropped since this list
    // is a set: purchases of a, b and a again leave a and b once each.
    if (json["cooldownOffers"].IsNull()) save->cooldownOffers = Lists::Distinct(save->offersBought);
    // Only a field that is present and null gets the standard banner. A missing one is left as the
    // read made it, and an empty list stays empty.
    if (const Json* seen = json.Find("seenGacha"); seen && seen->IsNull()) save->seenGacha = {standardGacha};
    return save;
}

std::string SaveDataSecure::Serialize() {
    // The repeats are removed from the record in use and not from a copy, which is why this method
    // is not const.
    conversationsWatched = Lists::Distinct(conversationsWatched);
    return JsonForm::Write(*this).DumpIndented();
}

void SaveDataSecure::OnLoaded() {
    // The caps only lower: 5 becomes 3, while 1 stays 1 and is not refilled. Refilling belongs to
    // `PeriodResets::BeginDay`.
    energyTalent = std::min(energyTalent, maxEnergyTalent);
    energyBlueprint = std::min(energyBlueprint, maxEnergyBlueprint);
    // The event limit lives in the settings asset, so a lower value there also reaches records
    // already stored.
    energyEvent = std::min(energyEvent, GlobalReferences::Instance().maxEnergyEvent);
}

void SaveDataSecure::AddUniqueItemId() {
    // Moves the stored id on by one and returns nothing, so "9" becomes "a" and "az" becomes "aA".
    // Code that hands out an id has to read the field itself.
    uniqueItemId = CustomBaseNumber::AddToCustomBase(uniqueItemId, 1);
}
