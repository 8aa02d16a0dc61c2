#include "soak/SoakSupport.h"

#include "data/save/SaveDataSecure.h"
#include "platform/assets/AssetFiles.h"
#include "platform/storage/Files.h"

std::shared_ptr<SaveDataSecure> Soak::LateGameSave() {
    return SaveDataSecure::Deserialize(Files::Read(AssetFiles::ProgramFolder() / "test-assets/saves/late-game.json"));
}
