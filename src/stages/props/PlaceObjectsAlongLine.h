#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

/// Lines objects up along a path through its points, evenly by length, the last at the path's end. Between two points
/// the path bends out along each point's forward direction, by as much as that stretch's curve says.
class PlaceObjectsAlongLine final : public Component {
public:
    static void Describe(Type<PlaceObjectsAlongLine>& type);

    /// The path as points, `curveSegments` a stretch, neighbouring stretches sharing their joint.
    std::vector<Vec3> SamplePath() const;
    /// Creates one copy of each template along the path; what it made, in order.
    std::vector<Ref<SceneObject>> Place();

    std::vector<Ref<SceneObject>> curvePoints;
    std::vector<Ref<SceneObject>> objectsToPlace;
    /// One a stretch between two points.
    std::vector<Curve> curves;
    int curveSegments = 10;

private:
    void OnStart() override;
};
