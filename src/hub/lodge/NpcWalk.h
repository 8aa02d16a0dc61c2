#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Animator;

/// A hero of the lodge who strolls between way points, standing a while at each.
class NpcWalk final : public Component {
public:
    struct WalkPoint {
        static void Describe(Type<WalkPoint>& type);

        /// Gives the point's place when set.
        Ref<SceneObject> trans;
        Vec3 pos{0};
        float waitTime = 0;
        Event<> onReach;
    };

    static void Describe(Type<NpcWalk>& type);

    /// The walker goes there and stays, for as long as she lives.
    void GoToPoint(Vec3 pos);

    static constexpr Vec3 noPoint{0.99f, 0.99f, 0.99f};

    std::vector<WalkPoint> wayPoints;
    float speed = 2;
    bool randomStartPoint = true;
    bool playOnAwake = true;
    int currentIndex = 0;
    Vec3 goPoint = noPoint;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Walk();
    /// Faces the way it went; true once it stands on the target.
    bool Step(Vec3 target);

    static constexpr float walkingSpeed = 2;

    Ref<Animator> animator;
    RoutineHandle corMoving;
};
