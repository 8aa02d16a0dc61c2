#pragma once

#include <stdexcept>

class SaveDataSecure;

/// Brings a record in line with this release and its tables. The record must be `DataStorage::currentData`, because
/// items reach it through the inventory.
namespace SaveMigrations {

/// A later release of the game wrote the record.
class LaterRelease : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// For a record that was read: restores the unlocks of cleared stages and runs the migrations that it has not had.
/// Throws `LaterRelease`. True when it should be saved once it is loaded.
[[nodiscard]] bool Migrate(SaveDataSecure& save);
/// Sends the player whose record came from a later release to the store.
void ReportLaterRelease();
/// For every record, a new one too. Marks it as loaded by this release.
void Repair(SaveDataSecure& save);

}  // namespace SaveMigrations
