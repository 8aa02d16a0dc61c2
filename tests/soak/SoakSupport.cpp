/*
 * Turns the late-game asset into an install's stored save from inside a launch, going through the
 * save class's own reading and writing.
 */
#include "soak/SoakSupport.h"

#include "data/save/SaveDataSecure.h"
#include "data/save/SaveStore.h"
#include "platform/assets/AssetFiles.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "support/Game.h"
#include "support/Install.h"

bool Soak::StoreLateGameSave(Install& install, int gold) {
    return install.Launch(
        [gold](Game&) {
            const auto save = SaveDataSecure::Deserialize(
                Files::Read(AssetFiles::ProgramFolder() / "test-assets/saves/late-game.json"));
            save->gold = gold;
            // Goes after the conversations already recorded, so those stay and the last entry is
            // free for padding.
            save->conversationsWatched.emplace_back();
            StoredSettings::SetString(SaveStore::key, save->Serialize());
        },
        Game::Bare());
}
