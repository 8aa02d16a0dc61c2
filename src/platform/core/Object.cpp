#include "platform/core/Object.h"

#include <mutex>
#include <new>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The sanitizer watches each lifetime on its own, to catch a reference that outlives its lifetime.
#define WILDMARCH_LIFETIMES_ONE_BY_ONE
#endif
#endif

#ifdef WILDMARCH_LIFETIMES_ONE_BY_ONE

void* Object::Lifetime::operator new(std::size_t size) {
    return ::operator new(size);
}

void Object::Lifetime::operator delete(void* lifetime) noexcept {
    ::operator delete(lifetime);
}

#else

namespace {

constexpr std::size_t lifetimesInASlab = 4096;

/// A lifetime between its release and its next use.
struct Unused {
    Unused* next;
};

/// Each thread hands out and takes back lifetimes without a lock; a lifetime may end on another thread than it began.
thread_local Unused* unused = nullptr;

/// Slabs are never given back, since a reference held by a static may ask about its lifetime after the end of main.
Unused* NewSlab(std::size_t size) {
    static std::mutex guard;
    static auto* const slabs = new std::vector<void*>;
    const std::lock_guard lock(guard);
    auto* slab = static_cast<std::byte*>(::operator new(size * lifetimesInASlab));
    slabs->push_back(slab);
    // Threaded so that lifetimes taken one after another lie one after another.
    Unused* first = nullptr;
    for (std::size_t index = lifetimesInASlab; index-- > 0;) first = new (slab + index * size) Unused{first};
    return first;
}

}  // namespace

void* Object::Lifetime::operator new(std::size_t size) {
    static_assert(sizeof(Lifetime) >= sizeof(Unused) && alignof(Lifetime) >= alignof(Unused));
    if (!unused) unused = NewSlab(size);
    return std::exchange(unused, unused->next);
}

void Object::Lifetime::operator delete(void* lifetime) noexcept {
    unused = new (lifetime) Unused{unused};
}

#endif
