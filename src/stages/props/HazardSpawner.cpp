/*
 * Sends hazards across the field at random intervals, each after a warning. Enabling the component
 * starts SpawnLoop, which waits, checks that the run is still on and calls SpawnHazard. That picks
 * a hazard template and a row, shows a marker and, after `warningLead`, has Launch spawn a copy
 * with its damage scaled to the stage. Marker and hazard share one random point, of which only z
 * is used.
 */
#include "stages/props/HazardSpawner.h"

#include <cmath>

#include "combat/player/PlayerController.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "data/utility/GlobalRandom.h"
#include "platform/render/Camera.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/RectTransform.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

namespace {

/// Hazards stand off the field's edges by this much.
constexpr float fieldBorder = 1;
const Anchors rightEdge{{1, 0.5f}, {1, 0.5f}};

bool RunOver() {
    const Ref<GameController> controller = GameController::instance;
    // Without a controller the run counts as still going.
    return controller && (controller->IsGameOverShowing() || controller->IsWinShowing());
}

}  // namespace

void HazardSpawner::Describe(Type<HazardSpawner>& type) {
    type.Field("hazards", &HazardSpawner::hazards);
    type.Field("warning", &HazardSpawner::warning);
    type.Field("baseDelay", &HazardSpawner::baseDelay);
    type.Action("SpawnHazard", &HazardSpawner::SpawnHazard);
}
REGISTER_TYPE(HazardSpawner);

void HazardSpawner::OnEnable() {
    StartRoutine(SpawnLoop());
}

Routine HazardSpawner::SpawnLoop() {
    while (true) {
        const float r = GlobalRandom::Generator().Value();
        // The remainder is below `baseDelay`, so the wait stays under three times it: with a delay
        // of 4 and an r of 0.5 it is 5 seconds. `baseDelay` must be above 0, or the remainder is
        // not a number.
        co_await Wait::Seconds(baseDelay + 2 * std::fmod(r, baseDelay));
        // Checked after the wait, so a run that ended meanwhile gets no new hazard. The loop then
        // stops until the component is enabled again.
        if (RunOver()) co_return;
        SpawnHazard();
    }
}

void HazardSpawner::SpawnHazard() {
    if (hazards.empty() || !StageSpawner::instance) return;
    const Ref<Projectile> hazard = GlobalRandom::Generator().Pick(hazards);
    const Vec3 point = StageSpawner::RandomPointInBoundary(fieldBorder, false);
    if (warning) ShowWarning(*hazard, point);
    // A hazard already marked comes, whatever happens meanwhile.
    Delay(warningLead, [this, hazard, point] { Launch(hazard, point); });
}

void HazardSpawner::ShowWarning(const Projectile& hazard, Vec3 point) {
    const Ref<SceneObject> marker =
        Spawn(warning, Vec3(warning->Position().x, 0, point.z), warning->LocalRotation(), warning->Parent());
    marker->SetActive(true);
    const Ref<RectTransform> placed = marker->GetComponent<RectTransform>();
    const Ref<RectTransform> model = warning->GetComponent<RectTransform>();
    // The template's x is its offset from the hero, so a positive one comes from the right. The
    // marker is then anchored to the right edge with its offset mirrored: 80 becomes -80.
    if (placed && model && hazard.Self().Position().x > 0) {
        placed->SetAnchors(rightEdge);
        placed->SetAnchoredPosition({-model->AnchoredPosition().x, model->AnchoredPosition().y});
    }
    // On a canvas a position is in screen pixels: the marker stands level with the row that the hazard takes.
    const Ref<Camera> camera = Camera::Main();
    const Ref<PlayerController> player = PlayerController::Instance();
    if (placed && camera && player) {
        // Only the height of the projected point is used; the marker keeps its own x.
        const Vec3 row = camera->WorldToScreen({player->Self().Position().x, 0, point.z});
        marker->SetPosition({marker->Position().x, row.y, 0});
    }
}

void HazardSpawner::Launch(Ref<Projectile> hazard, Vec3 point) {
    const Ref<PlayerController> player = PlayerController::Instance();
    const float playerX = player ? player->Self().Position().x : 0;
    // The hero's x is read at launch, so moving during the warning shifts where the hazard starts
    // but not its row. A template at 15 with the hero at 20 starts at 35; without a hero it starts
    // at 15.
    const Vec3 at{hazard->Self().Position().x + playerX, 0, point.z};
    const Ref<Projectile> launched = Spawn(hazard, at, hazard->Self().LocalRotation());
    const float baseDamage = StageSpawner::stageData ? StageSpawner::stageData->baseDamage : 1;
    // Each hazard writes into a weapon row of its own, never into the table's.
    const Ref<Weapon> weapon = launched->Self().GetComponentInChildren<Weapon>(Inactive::include);
    if (weapon && weapon->weaponData) {
        weapon->weaponData = std::make_shared<WeaponData>(*weapon->weaponData);
        // Damage 10 on a stage of 2 gives 20 at each launch; on a shared row it would grow to 20,
        // 40 and 80.
        weapon->weaponData->damage *= baseDamage;
    } else {
        // A hazard without a weapon row carries its damage on the projectile itself.
        launched->damage *= baseDamage;
    }
    // Switched on last, so that the hazard becomes active with its damage already scaled.
    launched->Self().SetActive(true);
}
