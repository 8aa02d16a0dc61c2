/*
 * Brings a record written by an earlier release up to the running one. `Migrate` refuses a record
 * from a later release, grants first drops again and then runs the steps whose version is later
 * than the record's. `Repair` fills gaps and stamps the record with the running version. It has to
 * come after `Migrate`, because the stamp is what `IsOlder` compares with, and a stamped record
 * would skip its steps. `ReportLaterRelease` tells the player about a refused record.
 */
#include "data/save/SaveMigrations.h"

#include "app/navigation/LoadingScreen.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "platform/core/Random.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Device.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

namespace {

bool IsOlder(const SaveDataSecure& save, std::string_view version) {
    // The comparison is strict: a record from 1.6.0 is not older than "1.6.0". One with an empty
    // `lastVersion` is older than every version.
    return DataStorage::IsLaterVersion(version, save.lastVersion);
}

void RegrantFirstDrops(const SaveDataSecure& save) {
    // This runs for records of any age; the version only decides the flag, which is false before
    // 1.6.0 and true from then on.
    const bool unlockOnly = !IsOlder(save, "1.6.0");
    for (const auto& [stageId, times] : save.stageResults) {
        const auto stage = StageSave::GetStageData(stageId);
        // Stages without a recorded time, and ids that the tables do not know, grant nothing.
        if (times.empty() || !stage) continue;
        Inventory::ConsumeOrAddItems(Inventory::ParseItemsReq(stage->firstDrops, true), true, ItemSource::Other,
                                     unlockOnly);
    }
}

void CheckRelease(SaveDataSecure& save) {
    // With no highest version stored, the last one is taken over and no comparison is made in this
    // run.
    if (save.highestVersion.empty()) {
        save.highestVersion = save.lastVersion;
    } else if (DataStorage::IsLaterVersion(save.highestVersion, AppSettings::Version())) {
        // `Migrate` makes this check first, so a refused record has not been changed by any step.
        throw SaveMigrations::LaterRelease(
            fmt::format("version error: {} > {}", save.highestVersion, AppSettings::Version()));
    }
}

void ReopenGachaPack(SaveDataSecure& save) {
    constexpr const char* offer = "limited_gacha_pack";
    std::erase(save.cooldownOffers, offer);
    save.offersShownDate.Erase(offer);
}

void ForgetSackRace(SaveDataSecure& save) {
    // Quest and stage result share the number, so both are erased in pairs from 1 to 4.
    for (int n = 1; n <= 4; ++n) {
        save.saveQuests.Erase(fmt::format("event_balap_karung_clear_{}", n));
        save.stageResults.Erase(fmt::format("Balap Karung-{}", n));
    }
}

void ForgetChapterTH(SaveDataSecure& save) {
    for (int n = 1; n <= 10; ++n) save.stageResults.Erase(fmt::format("TH-{}", n));
}

void RestartVuvoruPity(SaveDataSecure& save) {
    for (const char* banner : {"skin_maid_vuvoru", "unlock_vuvoru"}) {
        // A banner without a generator in the record is skipped, and no entry is created for it.
        if (GeneratorGacha* generator = save.generatorGachas.Find(banner)) generator->guaranteeCount = 0;
    }
}

void CapItems(SaveDataSecure& save) {
    for (auto& [id, count] : save.ownedItems) {
        // A count of 250 becomes 100 and 40 stays. Items unknown to the tables keep their count.
        if (Inventory::AllItems().Contains(id)) count = std::min(count, 100);
    }
}

void EndBeta(SaveDataSecure& save) {
    // The flag set below keeps this from running twice on a record. One whose prologue is not done
    // is left untouched, flag included.
    if (save.betaTester || !save.prologueDone) return;
    save.betaTester = true;
    save.gold = std::min(save.gold, 100'000);
    CapItems(save);
    save.firstOfferStart = DateTime::Now();
}

void CapCurrencies(SaveDataSecure& save) {
    save.gold = std::min(save.gold, 1'000'000);
    save.muffin = std::min(save.muffin, 4000);
}

/// Each is for the records that are older than its version. They run in this order, not in that of the versions.
constexpr std::pair<std::string_view, void (*)(SaveDataSecure&)> migrations[] = {
    {"1.8.9", ReopenGachaPack}, {"1.8.8", ForgetSackRace}, {"1.6.10", ForgetChapterTH}, {"1.3.5", RestartVuvoruPity},
    {"1.0.0", EndBeta},         {"1.0.6", CapCurrencies},  {"1.0.8", CapItems},
};

}  // namespace

bool SaveMigrations::Migrate(SaveDataSecure& save) {
    CheckRelease(save);
    RegrantFirstDrops(save);
    const bool wasBetaTester = save.betaTester;
    for (const auto& [version, migrate] : migrations) {
        // No step changes `lastVersion`, so each test sees the version the record arrived with. A
        // record from 1.0.7 runs the first four steps and the last, but neither `EndBeta` nor
        // `CapCurrencies`.
        if (IsOlder(save, version)) migrate(save);
    }
    // True only when `EndBeta` set the flag during this call.
    return save.betaTester != wasBetaTester;
}

void SaveMigrations::ReportLaterRelease() {
    LoadingScreen::LoadingDone();
    PopUp::Message("Data version error! Please update to the latest version!", UIFunctions::OpenStoreLink);
}

void SaveMigrations::Repair(SaveDataSecure& save) {
    constexpr const char* agentHat = "agent_r_hat";
    // The ownership test keeps the hat from being added again at each load.
    if (StageSpawner::IsStageCleared("MR-15") && !Inventory::IsItemOwned(agentHat)) Inventory::AddItem(agentHat);
    // The list only grows, and the added plots are empty; a longer list keeps its plants.
    if (save.plantSaves.size() < SaveDataSecure::plotCount) save.plantSaves.resize(SaveDataSecure::plotCount);
    // 0 stands for a number not drawn yet. Once it is anything else it is kept, so the player's
    // banner seeds stay the same.
    if (save.gachaID == 0)
        save.gachaID = Random(static_cast<int64_t>(std::hash<std::string>()(Device::NewUniqueId()))).Next();
    save.lastVersion = AppSettings::Version();
    // The highest version only rises. It is compared after the stamp above, so it takes the
    // running version if that is later.
    if (DataStorage::IsLaterVersion(save.lastVersion, save.highestVersion)) save.highestVersion = save.lastVersion;
}
