#pragma once

#include <cstdint>

/// A disk that fills up: once the bytes that `Limit` allows are written, every further write of the stored settings and
/// of the game's files fails as a full disk fails it, until `Lift`. It stands between the database and its files in the
/// process that calls `Register` and in the processes that it forks afterwards; the game's own writes go through it
/// in every test.
namespace FullDisk {

void Register();
void Limit(int64_t bytes);
void Lift();
/// Whether a write has been refused since the last `Limit`.
bool Refused();

}  // namespace FullDisk
