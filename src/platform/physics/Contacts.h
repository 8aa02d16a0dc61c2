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

    static Pair MakePair(const Volume& one, const Volume& other);
    /// The pairs of `now` that `earlier` lacks. Both are sorted by key.
    static std::vector<Pair> Missing(const std::vector<Pair>& now, const std::vector<Pair>& earlier);
    static void Settle(std::vector<Pair>& pairs);
    void FindOverlaps(std::span<Volume* const> volumes);
    void FindTouches(const CrowdDispatcher& dispatcher);

    std::vector<Pair> overlaps;
    std::vector<Pair> touches;
    std::vector<Pair> earlierOverlaps;
    std::vector<Pair> earlierTouches;
    /// The colliders by layer, so that a field of coins costs nothing against a crowd that cannot pick them up, and
    /// the triggers among them; kept from step to step for their room.
    std::array<std::vector<Entry>, 32> layers;
    std::vector<Entry> triggers;
};
