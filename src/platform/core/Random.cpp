#include "platform/core/Random.h"

#include "platform/core/DateTime.h"

namespace {

template <class Vector>
Vector InsideUnitBall(Random& random) {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = random.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Random Random::FromClock() {
    return Random(DateTime::UtcNow().Ticks());
}

void Random::Seed(int64_t seed) {
    // Scrambled once, so that no two likely seeds lie a few steps apart on the same stream.
    state = static_cast<uint64_t>(seed);
    state = NextBits();
}

// Saves keep a seed and a count of draws, so the stream must never change.
uint64_t Random::NextBits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Next() {
    return static_cast<int>(NextBits() >> 33);
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int Random::Range(int from, int to) {
    const int64_t width = int64_t{to} - from;
    const uint64_t bits = NextBits();
    if (width == 0) return from;
    const auto offset = static_cast<int64_t>(bits % static_cast<uint64_t>(std::abs(width)));
    return static_cast<int>(width > 0 ? from + offset : from - offset);
}

float Random::Range(float from, float to) {
    return from + (to - from) * Value();
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}
