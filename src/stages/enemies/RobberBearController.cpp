/*
 * Steers a bear between the closest unit and loose pickups, and destroys a pickup that it stays
 * near for long enough. RefreshMove picks the goal, walks until it is within weapon reach, then
 * presses the attack and starts the Stealing routine. That routine outlives single refreshes, so
 * `stealingCor` and `stealingPickable` carry the theft from one refresh to the next.
 */
#include "stages/enemies/RobberBearController.h"

#include <algorithm>
#include <cmath>

#include "combat/movement/Movement.h"
#include "combat/pickups/Pickable.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"

namespace {

/// Pickups farther than this from the hero are left alone.
constexpr float nearPlayer = 12;
constexpr float noActionAfterSpawn = 1;

/// Thousandths of a unit, rounded halves to even, so that equal distances keep their order.
long Thousandths(float distance) {
    // Distances of 2.0001 and 2.0004 both give 2000, so the stable sort leaves those two pickups
    // in the order of `allPicks`.
    return std::lrint(distance * 1000);
}

}  // namespace

void RobberBearController::Describe(Type<RobberBearController>& type) {
    type.Base<EnemyController>();
    type.Field("stealDuration", &RobberBearController::stealDuration);
}
REGISTER_TYPE(RobberBearController);

std::vector<Ref<Pickable>> RobberBearController::Candidates() const {
    std::vector<Ref<Pickable>> found;
    for (const Ref<Pickable>& pickup : Pickable::allPicks) {
        if (pickup && pickup->itemID.empty() && pickup->gold <= 0) found.push_back(pickup);
    }
    const Vec3 own = Self().Position();
    std::ranges::stable_sort(found, {}, [own](const Ref<Pickable>& pickup) {
        return Thousandths(glm::distance(pickup->Self().Position(), own));
    });
    return found;
}

void RobberBearController::RefreshMove() {
    const Ref<Unit> target = ClosestUnit();
    if (!target) {
        movement->Move(Vec3(0));
        return;
    }
    Vec3 d = target->Self().Position() - Self().Position();
    const std::vector<Ref<Pickable>> candidates = Candidates();
    // Only the pickup nearest to the bear is weighed; one farther off is not tried, even if it
    // lies closer to the hero.
    const Ref<Pickable> nearest = candidates.empty() ? nullptr : candidates.front();
    if (nearest) {
        const Vec3 toPickup = nearest->Self().Position() - Self().Position();
        const Ref<PlayerController> player = PlayerController::Instance();
        const bool nearHero =
            player && glm::distance(nearest->Self().Position(), player->Self().Position()) <= nearPlayer;
        // A pickup wins only when it is closer than the unit and near the hero: with the unit 8
        // away, a pickup 5 away and 10 from the hero becomes the goal, but one 13 from the hero
        // does not.
        if (glm::length(d) > glm::length(toPickup) && nearHero) {
            d = toPickup;
        } else {
            stealingPickable = nullptr;
            stealingCor.Stop();
        }
    }
    // In the first second after the spawn the goal is worked out, but the bear neither sets off
    // nor attacks.
    if (Time::Now() - spawnTime < noActionAfterSpawn) return;
    if (!weaponController || !weaponController->weapon) return;
    // The weapon's radius is the reach for units and pickups alike.
    if (glm::length(d) >= weaponController->weapon->weaponData->radius) {
        movement->Move(d);
        stealingCor.Stop();
        return;
    }
    weaponController->Press(true);
    movement->Move(d, true);
    // The theft of this pickup is already counting down; starting it again at each refresh would
    // keep it from ever finishing.
    if (stealingPickable && stealingPickable == nearest) return;
    stealingCor.Stop();
    stealingPickable = nearest;
    if (nearest) stealingCor = StartRoutine(Stealing(nearest));
}

// Takes the pickup by value, so that the routine holds its own reference across the wait. The
// pickup may be gone by the end of it, hence the test before the destruction.
Routine RobberBearController::Stealing(Ref<Pickable> pickup) {
    co_await Wait::Seconds(stealDuration);
    if (pickup) pickup->Self().Destroy();
    stealingCor = {};
}
