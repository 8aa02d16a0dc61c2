// The cloud copy of the save: the half of `GooglePlayController` that reads and writes it.
#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/accounts/GooglePlayController.h"
#include "data/accounts/PlayfabPlayerDataManager.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveStore.h"
#include "data/time/OnlineTime.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/services/PlayGames.h"
#include "platform/services/backend/Backend.h"
#include "platform/ui/Label.h"
#include "stages/run/StageSpawner.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

constexpr const char* saveKey = SaveStore::key;
constexpr const char* savingLoading = "saving playfab";
constexpr const char* loadingLoading = "loading save playfab";
constexpr int timeSyncLimit = 15;
// Server times run seven hours ahead of UTC: 12:00 from the server is 05:00 UTC, which a device
// two hours ahead of UTC shows as 07:00.
constexpr double serverHoursAhead = 7;
constexpr double emptyGameSeconds = 1;

using Save = std::shared_ptr<SaveDataSecure>;

/// A server time as the device's own clock shows it.
std::string LocalText(DateTime serverTime) {
    return LanguageController::Date(serverTime - TimeSpan::FromHours(serverHoursAhead) + Clock::Current().LocalOffset(), true);
}

std::string SavedAt(const SaveDataSecure& copy) {
    // The smallest DateTime stands for a copy without a time; its place stays blank, which also
    // avoids subtracting hours from the minimum.
    const std::string when = copy.onlineTime == DateTime::Min() ? "" : LocalText(copy.onlineTime);
    return LanguageController::Translate("Saved at") + " " + when + "\n" + LanguageController::Translate("Gold") +
           ": " + LanguageController::Number(copy.gold);
}

}  // namespace

void GooglePlayController::ShowLoadComplete(const std::string& message) {
    PopUp::Message(message, [] { UIFunctions::GoToSceneStatic("Character Select"); });
}

// The label is remembered after its panel closes, so being set is not enough: the messages of
// SavePlayfab appear only while the label is on screen.
bool GooglePlayController::IsSaveLabelShown() const {
    return saveDescText && saveDescText->Self().IsActiveInHierarchy();
}

void GooglePlayController::SaveConfirmation() {
    PopUp::Confirmation("Overwrite Save Data?", [] { instance->SaveGame(false); });
}

// The local save is written first, so it does not depend on the sign-in or the cloud. An automatic
// save without a session stops there instead of opening the sign-in prompt.
void GooglePlayController::SaveGame(bool autoSave) {
    DataStorage::Save();
    if (autoSave && !Backend::IsSignedIn()) return;
    LoginPlayfab([autoSave](bool success) {
        if (!success || !instance || instance->CheckAccountChange()) return;
        // Fixed now for both calls: the label may be set or destroyed before the answer comes, and
        // an AddLoading without its RemoveLoading would leave the entry pending.
        const bool labelled = static_cast<bool>(instance->saveDescText);
        if (labelled) PopUp::AddLoading(savingLoading);
        PlayfabPlayerDataManager::GetUserData<SaveDataSecure>(saveKey, [autoSave, labelled](bool read, Save cloud) {
            if (labelled) PopUp::RemoveLoading(savingLoading);
            if (instance) instance->OnCloudRead(autoSave, read, std::move(cloud));
        });
    });
}

void GooglePlayController::OnCloudRead(bool autoSave, bool success, Save cloud) {
    // A failed read is not an empty cloud: writing now could overwrite a copy that has more play
    // time.
    if (!success) {
        if (!autoSave) PopUp::Message("Can't connect to cloud save");
        return;
    }
    if (cloud && cloud->forceLoad) return ForceLoad(std::move(cloud));
    const TimeSpan local = DataStorage::currentData->playTime;
    // With 1000 seconds played here, a cloud copy of up to 1300 seconds is overwritten without
    // asking, and one of 1301 brings up the question.
    if (!cloud || cloud->playTime <= local + TimeSpan::FromSeconds(morePlayTimeToAsk)) return SavePlayfab();
    const std::string question = LanguageController::Translate("Other data found on cloud!") + "\n" + SavedAt(*cloud) +
                                 "\n" + LanguageController::Translate("Load data?");
    PopUp::Confirmation(
        question,
        [cloud] {
            if (!DataStorage::Load(cloud)) return PopUp::Message("Load game fail!");
            OnlineTime::RefreshTime(timeSyncLimit);
            ShowLoadComplete();
        },
        [] { instance->SavePlayfab(); });
}

void GooglePlayController::ForceLoad(Save cloud) {
    // The flag is cleared before the load, so that the record written back no longer has it. If
    // that write fails, the cloud copy keeps its flag and the next cloud save that reads it forces
    // the load again.
    cloud->forceLoad = false;
    // A copy that does not load is neither shown as loaded nor written back: the next cloud save tries again.
    if (!DataStorage::Load(cloud)) return PopUp::Message("Load Fail. Trying again");
    OnlineTime::RefreshTime(timeSyncLimit);
    PopUp::AddLoading(savingLoading);
    PlayfabPlayerDataManager::SetUserData(saveKey, *DataStorage::currentData, [](bool written) {
        PopUp::RemoveLoading(savingLoading);
        ShowLoadComplete(written ? "Load Complete" : "Load Fail. Trying again");
    });
}

void GooglePlayController::SavePlayfab() {
    PlayfabPlayerDataManager::SetUserData(saveKey, *DataStorage::currentData, [](bool written) {
        if (!instance) return;
        if (written) {
            DataStorage::Save();
            if (instance->IsSaveLabelShown()) {
                PopUp::Message("Save Complete");
                // Null keeps the remembered label and refills it from the copy just written.
                instance->CheckLastSaved(nullptr);
            }
            MyLog::Log("Save complete");
        } else {
            if (instance->IsSaveLabelShown()) PopUp::Message("Write save cloud fail");
            MyLog::Log("Write save cloud fail");
        }
    });
}

// The time is noted when the save starts, so a failed one also waits out the interval. After a
// start at 10 seconds, 310 is still too early, since the difference must exceed 300. `force` skips
// these conditions, but SaveGame still needs a session for the cloud part.
void GooglePlayController::AutoSaveCheck(bool force) {
    const bool due = Backend::IsSignedIn() && StageSpawner::IsStageCleared("1-1") &&
                     Time::RealNow() - lastSaveTime > autoSaveInterval;
    if (!force && !due) return;
    MyLog::Log("auto save");
    lastSaveTime = Time::RealNow();
    SaveGame(true);
}

void GooglePlayController::LoadGame(bool, FailCallback callbackFail) {
    // Lets the later steps call `fail` without a test, since CheckAccountChange passes no
    // callback.
    const auto fail = [callbackFail](bool nothingToLoad, const std::string& reason) {
        if (callbackFail) callbackFail(nothingToLoad, reason);
    };
    LoginPlayfab([fail](bool success) {
        if (!success) return fail(false, "Fail login to server");
        PopUp::AddLoading(loadingLoading);
        PlayfabPlayerDataManager::GetUserData<SaveDataSecure>(saveKey, [fail](bool read, Save cloud) {
            PopUp::RemoveLoading(loadingLoading);
            if (instance) instance->OnCloudLoaded(fail, read, std::move(cloud));
        });
    });
}

void GooglePlayController::OnCloudLoaded(FailCallback fail, bool success, Save cloud) {
    if (!success) return fail(false, "Fail to get and parse data");
    if (cloud) {
        // The copy takes the id of the account it was read from, so the next CheckAccountChange
        // finds save and session alike, whatever id was stored in it.
        cloud->playfabId = playfabId;
        if (!DataStorage::Load(cloud)) return fail(false, "Fail to get and parse data");
        OnlineTime::RefreshTime(timeSyncLimit);
        return ShowLoadComplete();
    }
    // Reached only when the read worked and found no copy; a failed read or load does not fall
    // back to Google Play Games.
    if (PlayGames::Current().IsAuthenticated()) return LoadFromGoogle(std::move(fail));
    fail(true, "");
}

void GooglePlayController::OpenSavedGame(const std::string& filename, OnSavedGameOpened onSavedGameOpened) {
    LoginPlayfab([filename, onSavedGameOpened](bool success) {
        if (!success) {
            if (onSavedGameOpened) return onSavedGameOpened(std::nullopt);
            return PopUp::Message("Can't connect to Google Play");
        }
        MyLog::Log("opening save game");
        PlayGames::Current().OpenSavedGame(
            filename, [onSavedGameOpened](const std::optional<PlayGames::SavedGame>& game) {
                if (onSavedGameOpened) onSavedGameOpened(game);
                if (!game) return;
                // The modification time is in UTC, so only the device's offset is added, without
                // the seven hours of LocalText.
                const DateTime modified = game->lastModifiedUtc + Clock::Current().LocalOffset();
                saveDesc = game->description == "(null)" ? "-"
                                                         : LanguageController::Translate("Saved at") + " " +
                                                               LanguageController::Date(modified, true) + "\n" + game->description;
                if (instance && instance->saveDescText) instance->saveDescText->SetText(saveDesc);
            });
    });
}

void GooglePlayController::LoadFromGoogle(FailCallback fail) {
    OpenSavedGame(saveName, [fail](const std::optional<PlayGames::SavedGame>& game) {
        if (!game || !instance) return fail(true, "");
        MyLog::Log(fmt::format("Total time played: {}", game->totalTimePlayed.TotalSeconds()));
        if (game->totalTimePlayed.TotalSeconds() <= emptyGameSeconds) return fail(true, "");
        MyLog::Log("Loading data from google");
        // Must be set before LoadGameData, whose answer picks it up. Success needs no word here,
        // as OnSavedGameDataRead itself shows the completion.
        instance->callbackLoadGoogle = [fail](bool loaded) {
            if (!loaded) fail(true, "");
        };
        instance->LoadGameData(*game);
    });
}

void GooglePlayController::LoadGameData(const PlayGames::SavedGame& game) {
    const Ref<GooglePlayController> self = this;
    PlayGames::Current().ReadSavedGame(game, [self](const std::optional<std::string>& bytes) {
        if (self) self->OnSavedGameDataRead(bytes);
    });
}

void GooglePlayController::OnSavedGameDataRead(const std::optional<std::string>& bytes) {
    const Callback done = callbackLoadGoogle ? callbackLoadGoogle : [](bool) {};
    // Empty bytes mean that the read worked but found no save; a failed read has no value and
    // falls through to the failure at the end.
    if (bytes && bytes->empty()) {
        done(false);
        return PopUp::Message("Save Cloud not found");
    }
    // Only a copy that loads takes the local save's place; anything else leaves that untouched.
    Save copy;
    if (bytes) Log::Guard([&] { copy = SaveDataSecure::Deserialize(*bytes); });
    if (copy && DataStorage::Load(copy)) {
        // Set after the load, so that the id lands in the loaded record and not in the one it
        // replaces. It later lets LoginPlayfab choose Google when no method is stored.
        DataStorage::currentData->googleId = PlayGames::Current().UserId();
        DataStorage::Save();
        done(true);
        return ShowLoadComplete();
    }
    MyLog::Log("Load save cloud fail ");
    done(false);
    if (!DataStorage::currentData->prologueDone) DialogueSystem::PlayConversation("Prologue");
}

void GooglePlayController::CheckLastSaved(Ref<Label> label) {
    if (label) saveDescText = label;
    if (!saveDescText) return;
    PlayfabPlayerDataManager::GetUserData<SaveDataSecure>(saveKey, [](bool read, Save cloud) {
        // The panel may be gone by the time the answer comes; a failed read or a missing copy
        // leaves the old text.
        if (!read || !cloud || !instance || !instance->saveDescText) return;
        instance->saveDescText->SetText(SavedAt(*cloud));
    });
}

void GooglePlayController::ShowSelectUI() {
    PlayGames::Current().ShowSavedGames({"Select saved game", 5, true});
}
