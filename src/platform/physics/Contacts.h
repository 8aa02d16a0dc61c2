#pragma once

#include <array>
#include <span>

#include "platform/physics/CrowdDispatcher.h"
#include "platform/physics/Volume.h"

/// Finds what overlaps and touches after a step, and tells the listeners what has changed.
class Contacts {
public:
    void Find(std::span<Volume* const> volumes, const CrowdDispatcher& dispatcher);
    void Report();

private:
    struct Pair {
        std::pair<uint64_t, uint64_t> key;
        Ref<Collider> first;
        Ref<Collider> second;
        /// The share of the step after which they met.
        float when = 0;
        Vec3 point;
    };

    /// A collider that may overlap another, where the step took it.
    struct Entry {
        Bounds swept;
        Vec3 flight;
        const Volume* volume;
    };

    /// Two colliders that touch, as a step finds them: one for each member of a crowd on the ground. It holds its
    /// colliders only once it is to be reported.
    struct Touch {
        std::pair<uint64_t, uint64_t> key;
        Collider* first = nullptr;
        Collider* second = nullptr;
        Vec3 point{0};
    };

    static Pair MakePair(const Volume& one, const Volume& other);
    static Touch MakeTouch(const Volume& one, const Volume& other, Vec3 point);
    /// The pairs of `now` that `earlier` lacks. Both are sorted by key.
    template <class Found>
    static std::vector<Found> Missing(const std::vector<Found>& now, const std::vector<Found>& earlier);
    /// Sorts by key and keeps the first of each.
    template <class Found>
    static void Settle(std::vector<Found>& pairs);
    void FindOverlaps(std::span<Volume* const> volumes);
    void FindTouches(const CrowdDispatcher& dispatcher);

    std::vector<Pair> overlaps;
    std::vector<Touch> touches;
    std::vector<Pair> earlierOverlaps;
    std::vector<Touch> earlierTouches;
    /// The colliders by layer, so that a field of coins costs nothing against a crowd that cannot pick them up, and
    /// the triggers among them; kept from step to step for their room.
    std::array<std::vector<Entry>, 32> layers;
    std::vector<Entry> triggers;
};
