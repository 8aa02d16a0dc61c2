#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

class Rigidbody;
struct Volume;

/// A shape that casts can hit and that either stops bodies or, as a trigger, reports them. It scales with its object.
class Collider : public Component {
public:
    /// A shape in world units: a box, or a capsule along y, which with no height is a sphere.
    struct Shape {
        Vec3 halfSize{0};
        float radius = 0;

        bool operator==(const Shape&) const = default;
    };

    static void Describe(Type<Collider>& type);
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { center = value; }
    /// The body on this object or the nearest above it.
    Ref<Rigidbody> Body() const { return body; }

    /// Lets the two pass through each other, and neither hears of it.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

private:
    friend struct Volume;
    friend class Simulation;

    virtual Shape ShapeAt(Vec3 scale) const = 0;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center{0};
    bool isTrigger = false;
    /// Those of two touching colliders are multiplied, as are their bounces.
    float friction = 0.7f;
    float bounce = 0;
    Ref<Rigidbody> body;
    std::vector<Ref<Collider>> ignored;
    std::unique_ptr<Volume> volume;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { size = value; }

private:
    Shape ShapeAt(Vec3 scale) const override { return {glm::abs(size) * scale / 2.0f}; }

    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

private:
    Shape ShapeAt(Vec3 scale) const override { return {Vec3(0), radius * std::max({scale.x, scale.y, scale.z})}; }

    float radius = 0.5f;
};

/// Stands upright; its height includes the caps.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

private:
    Shape ShapeAt(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};
