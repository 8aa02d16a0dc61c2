/*
 * Copies an enemy's animated model onto a menu spot and scales that spot so the models stay inside
 * a frame. The copies must stand under the spot before FitInside runs, since it measures the
 * sprites found there.
 */
#include "stages/select/ModelPreview.h"

#include <algorithm>
#include <limits>

#include "data/hub/DataStorage.h"
#include "platform/animation/Animator.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/RectTransform.h"
#include "stages/enemies/EnemyEntity.h"

namespace {

/// Of the frame's height and width, what the models may fill.
constexpr float roomShare = 0.86f;
constexpr Vec3 facingTheHero{0, 180, 0};

}  // namespace

Ref<SceneObject> ModelPreview::CopyEnemyModel(const std::string& enemyId, const Ref<SceneObject>& parent) {
    const Ref<EnemyEntity>* enemy = DataStorage::instance->allEnemies.Find(enemyId);
    const Ref<Animator> model = enemy && *enemy ? (*enemy)->Self().GetComponentInChildren<Animator>() : nullptr;
    if (!model) return nullptr;
    const Ref<SceneObject> copy = Spawn(Ref(model->Self()), parent);
    copy->GetOrAddComponent<SortingGroup>();
    copy->SetLocalAngles(facingTheHero);
    return copy;
}

void ModelPreview::FitInside(SceneObject& spot, Vec3 scale, RectTransform& frame) {
    spot.SetLocalScale(scale);
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<SpriteRenderer>& renderer : spot.GetComponentsInChildren<SpriteRenderer>()) {
        const Rect bounds = renderer->Bounds();
        box = {glm::min(box.min, bounds.min), glm::max(box.max, bounds.max)};
    }
    // The box starts inside out, so with no sprites it still is, and the spot keeps its full
    // scale.
    if (box.min.x > box.max.x) return;
    const Rect room = frame.ScreenRect();
    const Vec3 foot = spot.Position();
    const float above = std::max(box.max.y - foot.y, 1.0f);
    const float across = std::max(std::max(box.max.x - foot.x, foot.x - box.min.x), 1.0f);
    // Measured from the foot, because the spot scales around it. Sprites reaching 8.6 up with 5 of
    // room give 5 * 0.86 / 8.6 = 0.5; the smallest of the height's share, the width's share and 1
    // wins.
    const float fit = std::min({(room.max.y - foot.y) * roomShare / above,
                                std::min(room.max.x - foot.x, foot.x - room.min.x) * roomShare / across, 1.0f});
    if (fit < 1) spot.SetLocalScale(scale * fit);
}
