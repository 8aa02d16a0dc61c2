#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class RectTransform;
class SceneObject;

/// Copies of enemy models shown on a menu, standing on a spot inside a framed picture.
namespace ModelPreview {

/// A copy of the enemy's animated model (the first animator under its template in the data hub's catalogue) under
/// `parent`, in a sorting group of its own and turned to face the way the hero comes from; none for an unknown id.
Ref<SceneObject> CopyEnemyModel(const std::string& enemyId, const Ref<SceneObject>& parent);
/// Gives `spot` its `scale` back, then shrinks it, never grows it, until what stands on it fits inside `frame` above
/// the spot: a colossus may be many times the size of a bear.
void FitInside(SceneObject& spot, Vec3 scale, RectTransform& frame);

}  // namespace ModelPreview
