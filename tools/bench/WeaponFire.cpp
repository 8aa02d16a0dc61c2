/*
 * Measures a piercing shot through a line of bears, first as a whole attack and then as the hits
 * alone. `Crowd` lays the bears out and `Hero` arms a controller whose layer mask and range take
 * in the whole line. The second loop calls `Impact` on each bear directly, so its figure leaves
 * out firing and finding the targets.
 */
#include "bench/Benchmark.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Spawn.h"
#include "stages/run/GameController.h"
#include "support/ToolRun.h"

namespace {

constexpr int bearCount = 100;
/// What a well-equipped hero carries into a crowd.
constexpr const char* heroStats =
    "attack;0.2,criticalRate;0.1,criticalDamage;0.5,attackByAmmo;0.05,burn;0.3;0.05;3,maxAmmo;0.2,set_paw,"
    "talent_keen_eye3,skill_marksman,skill_steady_aim,skill_fire_hunter";

Ref<WeaponController> Hero() {
    const Ref<SceneObject> hero = SceneObject::Create("Hero");
    hero->AddComponent<StatusContainer>()->CombineStatusData(StatusContainer::ParseStatusData(heroStats).value());
    const Ref<WeaponController> controller = hero->AddComponent<WeaponController>();
    // Must name the layer that `Crowd` puts the bears on.
    controller->layer = LayerMask::Named({"Enemy"});
    const Ref<Weapon> rifle = Spawn(Assets::Load<Weapon>("templates/weapons/arsenal/ar_t3"), hero);
    rifle->Self().SetPosition({0, 1, 0});
    // The rifle gets its own copy of the data before the changes below, which would otherwise
    // reach whatever else holds the same object.
    rifle->weaponData = std::make_shared<WeaponData>(*rifle->weaponData);
    rifle->weaponData->piercing = true;
    rifle->weaponData->accuracy = 1;
    rifle->weaponData->range = 200;
    rifle->weaponController = controller;
    controller->weapon = rifle;
    controller->Activate();
    return controller;
}

/// A line of bears that no shot kills.
std::vector<Ref<Unit>> Crowd() {
    GameController::Init();
    std::vector<Ref<Unit>> bears;
    for (int index = 0; index < bearCount; ++index) {
        const Ref<SceneObject> bear = SceneObject::Create("Bear " + std::to_string(index));
        bear->SetLayer(Layer::Named("Enemy"));
        bear->SetPosition({2 + 1.5f * static_cast<float>(index), 0, 0});
        // Kinematic bodies are not pushed about by forces, so the line keeps its spacing from shot
        // to shot.
        bear->AddComponent<Rigidbody>()->SetKinematic(true);
        bear->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
        const Ref<Unit> unit = bear->AddComponent<Unit>();
        // Enough health to outlast both timed loops; with fallen bears the figures would stand for
        // a smaller crowd than `bearCount`.
        unit->SetMaxHealth(1e6f, true);
        bear->AddComponent<StatusContainer>();
        bear->AddComponent<StatusEffectController>();
        GameController::allianceUnits.At(Alliance::enemy).push_back(unit);
        bears.push_back(unit);
    }
    return bears;
}

}  // namespace

/// A hero's piercing shot through a crowd of bears, each hit settled with her stats and skills: what one shot and
/// one hit of it cost.
BENCHMARK(WeaponFire) {
    ToolRun run;
    const std::vector<Ref<Unit>> bears = Crowd();
    const Ref<WeaponController> hero = Hero();
    run.Step();
    const double shot = Benchmark::MedianMilliseconds(30, [&] {
        // Puts the last attack far in the past and refills the ammo, so that neither the wait
        // between shots nor an empty magazine holds back a repeat.
        hero->weapon->lastAttack = -9999;
        hero->weapon->SetAmmo(hero->weapon->MaxAmmo());
        hero->Attack();
    });
    // A shot that missed would still give a time, so the nearest bear must have lost health.
    if (bears.front()->Health() == bears.front()->GetMaxHealth()) throw std::runtime_error("The shot hit no bear");
    // Taken once outside the loop, so the cost of gathering the stats is not in the hit figure.
    const StatusContainerData stats = hero->StatusData();
    const double hits = Benchmark::MedianMilliseconds(30, [&] {
        for (const Ref<Unit>& bear : bears)
            hero->Impact(bear->Self(), bear->Self().Position(), 0, hero->weapon, &stats);
    });
    return {{"weapon_shot_through_crowd_ms", shot, 5}, {"weapon_hit_us", hits * 1000 / bearCount, 50}};
}
