/*
 * Implements the parts that colliders share, which are their serialised fields, their lists of
 * ignored partners and their presence in the simulation, and the shape of the capsule. A collider
 * owns one `Volume` for life, and enabling or disabling it adds that volume to the simulation or
 * removes it.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center);
    type.Field("isTrigger", &Collider::isTrigger);
    type.Field("friction", &Collider::friction);
    type.Field("bounce", &Collider::bounce);
}

Collider::Collider() : volume(std::make_unique<Volume>(*this)) {}

Collider::~Collider() = default;

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    for (const auto& [one, two] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Dropping the old entry first keeps a repeated call from listing a partner twice, and
        // entries of destroyed colliders go with it.
        std::erase_if(one->ignored, [two](const Ref<Collider>& entry) { return !entry || entry == two; });
        if (ignore) one->ignored.emplace_back(two);
    }
    ++volume->revision;
}

bool Collider::Ignores(const Collider& other) const {
    // A wall may ignore hundreds that each ignore only the wall.
    const bool ownIsShorter = ignored.size() < other.ignored.size();
    return std::ranges::count(ownIsShorter ? ignored : other.ignored, ownIsShorter ? &other : this,
                              &Ref<Collider>::Get) > 0;
}

void Collider::OnEnable() {
    Simulation::Instance().Add(*volume);
}

void Collider::OnDisable() {
    Simulation::Instance().Remove(*volume);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
}
REGISTER_TYPE(BoxCollider);

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
}
REGISTER_TYPE(SphereCollider);

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
}
REGISTER_TYPE(CapsuleCollider);

Collider::Shape CapsuleCollider::ShapeAt(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // The half height excludes the cap: radius 0.5 and height 2 at scale 1 give 1 - 0.5 = 0.5. If
    // the caps take up the whole height it stops at 0, which is a sphere.
    return {{0, std::max(height * scale.y / 2 - scaledRadius, 0.0f), 0}, scaledRadius};
}
