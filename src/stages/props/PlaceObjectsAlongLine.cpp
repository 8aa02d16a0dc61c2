#include "stages/props/PlaceObjectsAlongLine.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Spawn.h"

namespace {

/// The cubic between two points whose middle terms are the points' own directions, scaled by `k`.
Vec3 Bend(float t, Vec3 p0, Vec3 u0, Vec3 p1, Vec3 u1, float k) {
    const float s = 1 - t;
    return s * s * s * p0 + 3 * s * s * t * k * u0 + 3 * s * t * t * k * u1 + t * t * t * p1;
}

/// Faces along the way, turning about the vertical only.
Quat Facing(Vec3 way) {
    return FromEuler({0, glm::degrees(std::atan2(-way.z, way.x)), 0});
}

}  // namespace

void PlaceObjectsAlongLine::Describe(Type<PlaceObjectsAlongLine>& type) {
    type.Field("curvePoints", &PlaceObjectsAlongLine::curvePoints);
    type.Field("objectsToPlace", &PlaceObjectsAlongLine::objectsToPlace);
    type.Field("curves", &PlaceObjectsAlongLine::curves);
    type.Field("curveSegments", &PlaceObjectsAlongLine::curveSegments);
}
REGISTER_TYPE(PlaceObjectsAlongLine);

void PlaceObjectsAlongLine::OnStart() {
    Place();
}

std::vector<Vec3> PlaceObjectsAlongLine::SamplePath() const {
    std::vector<Vec3> samples;
    if (curvePoints.size() < 2 || curveSegments <= 0) return samples;
    for (size_t j = 0; j + 1 < curvePoints.size(); ++j) {
        const SceneObject& from = *curvePoints[j];
        const SceneObject& to = *curvePoints[j + 1];
        const Curve* curve = j < curves.size() ? &curves[j] : nullptr;
        // Each stretch after the first begins at the joint that the one before ended on.
        for (int i = j == 0 ? 0 : 1; i <= curveSegments; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(curveSegments);
            const float k = curve ? curve->Evaluate(t) : 0;
            samples.push_back(Bend(t, from.Position(), from.Forward(), to.Position(), to.Forward(), k));
        }
    }
    return samples;
}

std::vector<Ref<SceneObject>> PlaceObjectsAlongLine::Place() {
    std::vector<Ref<SceneObject>> placed;
    const std::vector<Vec3> samples = SamplePath();
    if (samples.size() < 2 || objectsToPlace.empty()) return placed;
    float length = 0;
    for (size_t i = 1; i < samples.size(); ++i) length += glm::distance(samples[i - 1], samples[i]);
    const float spacing = length / static_cast<float>(objectsToPlace.size());
    float carry = 0;
    for (size_t i = 1; i < samples.size() && placed.size() < objectsToPlace.size(); ++i) {
        const Vec3 a = samples[i - 1];
        const Vec3 b = samples[i];
        const float step = glm::distance(a, b);
        float walked = 0;
        // Within this step, every spacing that the walk completes gets the next object.
        while (placed.size() < objectsToPlace.size() && carry + (step - walked) >= spacing - 1e-4f) {
            walked += spacing - carry;
            carry = 0;
            const float u = step > 0 ? std::clamp(walked / step, 0.f, 1.f) : 1;
            const Ref<SceneObject>& model = objectsToPlace[placed.size()];
            placed.push_back(Spawn(model, a + (b - a) * u, Facing(b - a), Self()));
            // A template kept in the scene is hidden itself; what it places is not.
            placed.back()->SetActive(true);
        }
        carry += step - walked;
    }
    return placed;
}
