/*
 * Keeps a pool of arrows matched by index to the enemy list and places them anew on each physics
 * step. An enemy's viewport position becomes canvas units counted from the screen's centre; a
 * point inside the screen hides its arrow, and one outside is clamped to the edge, with the arrow
 * turned toward it.
 */
#include "stages/enemies/EnemyIndicator.h"

#include <algorithm>
#include <cmath>

#include "combat/units/Unit.h"
#include "platform/render/Camera.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "stages/run/GameController.h"

namespace {

/// Where on an enemy the arrow points: about its head.
constexpr Vec3 aimAbove{0, 2, 0};

}  // namespace

void EnemyIndicator::Describe(Type<EnemyIndicator>& type) {
    type.Field("arrowPref", &EnemyIndicator::arrowPref);
}
REGISTER_TYPE(EnemyIndicator);

void EnemyIndicator::OnStart() {
    arrowPref->Self().SetActive(false);
    canvas = Self().GetComponentInParent<Canvas>();
}

void EnemyIndicator::OnPhysicsStep() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !canvas) return;
    const std::vector<Ref<Unit>>& enemies = GameController::Units(Alliance::enemy);
    const Vec2 screen = canvas->Size();
    const Vec2 arrowSize = arrowPref->Size();
    for (size_t i = 0; i < std::max(enemies.size(), arrows.size()); ++i) {
        if (i == arrows.size()) arrows.push_back(Spawn(arrowPref, arrowPref->Self().Parent()));
        RectTransform& arrow = *arrows[i];
        if (i >= enemies.size() || !enemies[i]) {
            arrow.Self().SetActive(false);
            continue;
        }
        const Vec3 viewport = camera->WorldToViewport(enemies[i]->Self().Position() + aimAbove);
        const Vec2 target{(viewport.x - 0.5f) * screen.x, (viewport.y - 0.5f) * screen.y};
        const bool offScreen = std::abs(target.x) > screen.x / 2 || std::abs(target.y) > screen.y / 2;
        arrow.Self().SetActive(offScreen);
        if (!offScreen) continue;
        // Half an arrow inside the edge, so that the whole arrow shows. On a 1920 by 1080 canvas
        // with a 100 by 100 arrow the limit is (910, 490): a target at (1344, 0) puts the arrow at
        // (910, 0), turned by 0 degrees.
        const Vec2 limit = screen / 2.f - arrowSize / 2.f;
        const Vec2 place = glm::clamp(target, -limit, limit);
        arrow.SetAnchoredPosition(place);
        const Vec2 toward = target - place;
        arrow.Self().SetLocalAngles({0, 0, glm::degrees(std::atan2(toward.y, toward.x))});
    }
}
