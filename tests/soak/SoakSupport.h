#pragma once

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include <sys/mman.h>

class Install;

/// Settings of a soak run, from the environment that `make soak` gives it.
namespace Soak {

/// `WILDMARCH_SOAK_<name>` as a number, or `fallback` without it.
inline long Setting(const char* name, long fallback) {
    const char* value = std::getenv((std::string("WILDMARCH_SOAK_") + name).c_str());
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

/// The seed of this run of a check; runs side by side take different ones.
inline int Seed() {
    return static_cast<int>(Setting("SEED", 1));
}

/// Stores, as the install's save, the record of a player near the end of the campaign from the test assets, with
/// `gold` and an empty last watched conversation, which each round then pads to a length of its own. False when the
/// launch failed.
bool StoreLateGameSave(Install& install, int gold);

}  // namespace Soak

/// A `T` in memory that a process shares with the children it forks afterwards, which outlives their deaths.
template <class T>
class SharedWithChildren {
public:
    SharedWithChildren() {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        value = new (memory) T();
    }
    SharedWithChildren(const SharedWithChildren&) = delete;
    ~SharedWithChildren() {
        value->~T();
        munmap(value, sizeof(T));
    }

    T* operator->() const { return value; }
    T& operator*() const { return *value; }

private:
    T* value;
};
