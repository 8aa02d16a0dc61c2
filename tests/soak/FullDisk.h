#pragma once

#include <cstdint>

/// A disk that fills up under the stored settings: once the bytes that `Limit` allows are written, every further write
/// of the database fails as a full disk fails it, until `Lift`. It stands between the database and the files of the
/// process that calls `Register` and of the processes that it forks afterwards.
namespace FullDisk {

void Register();
void Limit(int64_t bytes);
void Lift();
/// Whether a write has been refused since the last `Limit`.
bool Refused();

}  // namespace FullDisk
