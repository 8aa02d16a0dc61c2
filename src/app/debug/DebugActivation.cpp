/*
 * Spawns a persistent tools object at startup, which listens for a key sequence and switches the
 * log console. ShowLog stores whether the console is shown, and ReopenConsole reads that a few
 * seconds into the next launch. CheckTester stands apart: it needs only the player's record and
 * the mail table, not the instance.
 */
#include "app/debug/DebugActivation.h"

#include <algorithm>

#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "liveops/mail/MailboxData.h"
#include "platform/assets/Assets.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "platform/scene/World.h"
#include "platform/services/AppSettings.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/LogConsole.h"

namespace {

constexpr const char* testerMails[] = {"tester_muffin", "exclusion"};
constexpr float reopenSeconds = 3;

}  // namespace

void DebugActivation::Describe(Type<DebugActivation>& type) {
    type.Field("showLogsKey", &DebugActivation::showLogsKey);
    type.Action("inputKey", &DebugActivation::inputKey);
    type.Action("ShowLog", &DebugActivation::ShowLog);
}
REGISTER_TYPE(DebugActivation);
STARTUP_HOOK(DebugActivation, OnRun);

void DebugActivation::OnRun() {
    Spawn(Resources::Load<DebugActivation>("Debug Tools"));
}

bool DebugActivation::CheckTester() {
    if (forceNotTester || !DataStorage::currentData) return false;
    const std::string& playerId = DataStorage::currentData->playfabId;
    // An empty id could otherwise match an empty piece of a recipient list.
    if (playerId.empty()) return false;
    return std::ranges::any_of(testerMails, [&](const char* id) {
        const auto mail = SHVAsset::Main().GetFromSheet<MailboxData>(id);
        // Compares whole ids between commas, so "ab" does not match "abc". A mail that is not in
        // the sheet matches nobody.
        return mail && std::ranges::count(Text::Split(mail->recipient, ','), playerId) > 0;
    });
}

void DebugActivation::OnCreate() {
    Self().MakePersistent();
    if (showLogsKey.empty()) showLogsKey = AppSettings::Current().consoleKey;
}

void DebugActivation::OnStart() {
    instance = this;
    StartRoutine(ReopenConsole());
}

// An open console opens again at the next launch, but never at the first after installing.
Routine DebugActivation::ReopenConsole() {
    co_await Wait::Seconds(reopenSeconds);
    if (StoredSettings::GetInt("hideDebug") == 0) {
        StoredSettings::Delete("showLog");
        StoredSettings::SetInt("hideDebug", 1);
    }
    if (StoredSettings::GetInt("showLog") == 1) ShowLog();
}

void DebugActivation::inputKey(const std::string& key) {
    // The keys are kept after a match, so typing the sequence again switches the console back.
    // With "123", both "123" and "9123" match.
    keys += key;
    // Every string ends with an empty one, so without the first check each key would switch the
    // console when no sequence is set.
    if (!showLogsKey.empty() && keys.ends_with(showLogsKey)) ShowLog();
}

void DebugActivation::ShowLog() {
    const Ref<LogConsole> console = World::FindComponent<LogConsole>();
    if (!console) return;
    const bool shown = !console->IsShown();
    console->SetShown(shown);
    StoredSettings::SetInt("showLog", shown ? 1 : 0);
}
