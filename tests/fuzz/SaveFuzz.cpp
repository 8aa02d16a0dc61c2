#include "data/save/SaveDataSecure.h"
#include "data/save/SaveMigrations.h"
#include "fuzz/FuzzTarget.h"
#include "platform/core/Json.h"

namespace {

// A stored or cloud record: one that reads writes back as a text that reads as the same record, and takes the
// migrations and repairs of a load.
void TakeSave(std::string_view bytes) {
    std::shared_ptr<SaveDataSecure> save;
    try {
        save = SaveDataSecure::Deserialize(bytes);
        save->OnLoaded();
    } catch (const JsonError&) {
        return;
    }
    const std::string written = save->Serialize();
    const std::shared_ptr<SaveDataSecure> again = SaveDataSecure::Deserialize(written);
    again->OnLoaded();
    if (again->Serialize() != written) throw FuzzFault("A record reads back otherwise than it was written");
    try {
        std::ignore = SaveMigrations::Migrate(*save);
    } catch (const SaveMigrations::LaterRelease&) {
        return;
    }
    SaveMigrations::Repair(*save);
    std::ignore = save->Serialize();
}

const bool added = FuzzTargets::Add({"save", TakeSave});

}  // namespace
