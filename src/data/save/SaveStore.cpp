/*
 * Moves the save record between its stored text and an object, and tells the player when either
 * way fails. A text that raises `JsonError` is copied aside before `Read` reports a new start,
 * because the next `Write` replaces the text under `key`. Failed writes share one flag, so a run
 * of them shows a single message until a write succeeds.
 */
#include "data/save/SaveStore.h"

#include "app/popup/PopUp.h"
#include "data/save/SaveDataSecure.h"
#include "platform/Application.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/StoredSettings.h"

namespace {

bool reportedUnsaved = false;

// True once the text is held under some backup key. When "save json backup" and "save json backup
// 2" hold other texts, it goes under "save json backup 3"; a text met again on the way is not
// stored twice.
bool KeepAside(const std::string& text) {
    std::string name = SaveStore::backupKey;
    for (int number = 2; StoredSettings::Has(name); ++number) {
        if (StoredSettings::GetString(name) == text) return true;
        name = fmt::format("{} {}", SaveStore::backupKey, number);
    }
    return StoredSettings::SetString(name, text);
}

}  // namespace

std::shared_ptr<SaveDataSecure> SaveStore::Read() {
    if (!StoredSettings::Has(key)) return nullptr;
    Log::Info("loading json");
    const std::string text = StoredSettings::GetString(key);
    try {
        const auto save = SaveDataSecure::Deserialize(text);
        save->OnLoaded();
        return save;
    } catch (const JsonError& error) {
        if (!KeepAside(text)) throw;
        Log::Error("Error load save: {}", error.what());
        PopUp::Message("Your save could not be read. A copy of it has been kept, and a new game begins.");
        return nullptr;
    }
}

void SaveStore::Write(SaveDataSecure& save) {
    if (StoredSettings::SetString(key, save.Serialize())) {
        reportedUnsaved = false;
    } else {
        ReportUnsaved();
    }
}

void SaveStore::ReportUnsaved() {
    // The order matters: while the game quits, the flag is left as it was.
    if (Application::IsQuitting() || std::exchange(reportedUnsaved, true)) return;
    Log::Warning("The save cannot be written");
    PopUp::Message("Your progress cannot be saved. Please check the free space on this device and restart the game.");
}
