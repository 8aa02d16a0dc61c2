/*
 * Lets a tester change a sample record, store it as player data, read it back and watch it on a
 * label. The actions work on the one saveData member, and the physics step redraws the label from
 * it, so a change or a finished download shows without further calls.
 */
#include "data/accounts/PlayfabTesting.h"

#include "data/accounts/PlayfabCloudScript.h"
#include "data/accounts/PlayfabPlayerDataManager.h"
#include "platform/ui/Label.h"

namespace {

constexpr const char* testKey = "PlayerData";

}  // namespace

void PlayfabTesting::Describe(Type<PlayfabTesting>& type) {
    type.Field("stats", &PlayfabTesting::stats);
    type.Action("PlusHealth", &PlayfabTesting::PlusHealth);
    type.Action("PlusLevel", &PlayfabTesting::PlusLevel);
    type.Action("SetNick", &PlayfabTesting::SetNick);
    type.Action("CloudScript", &PlayfabTesting::CloudScript);
    type.Action("DownloadData", &PlayfabTesting::DownloadData);
    type.Action("UploadData", &PlayfabTesting::UploadData);
}
REGISTER_TYPE(PlayfabTesting);

void PlayfabTesting::CloudScript() {
    PlayfabCloudScript::StartCloudHelloWorld();
}

void PlayfabTesting::DownloadData() {
    const Ref<PlayfabTesting> self = this;
    PlayfabPlayerDataManager::GetUserData<TestSaveData>(testKey, [self](bool success, auto value) {
        // The panel may be gone by now, and a missing key arrives as success with a null value, so
        // all three are tested.
        if (self && success && value) self->saveData = *value;
    });
}

void PlayfabTesting::UploadData() {
    PlayfabPlayerDataManager::SetUserData(testKey, saveData, [](bool) {});
}

void PlayfabTesting::OnPhysicsStep() {
    std::string text;
    const Json fields = JsonForm::Write(saveData);
    for (const auto& [name, value] : fields.Members()) {
        // Strings are shown bare and other values as JSON, so a level of 3 reads "level: 3".
        text += name + ": " + (value.IsNull() ? "" : value.IsString() ? value.AsString() : value.Dump()) + "\n";
    }
    stats->SetText(text);
}
