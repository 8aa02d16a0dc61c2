/*
 * Measures three costs of combat stats on one spawned crowd: refreshing every container, reading
 * the totals that a hit needs, and applying a hit's status effects. The crowd is built once and
 * shared by the three timed loops, which run in that order. The first figure is for the whole
 * crowd, the other two are divided down to a single hit.
 */
#include "bench/Benchmark.h"
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Random.h"
#include "platform/scene/Spawn.h"
#include "stages/run/GameController.h"
#include "support/ToolRun.h"

namespace {

// Also the divisor of the per-hit figures, since each pass of those loops makes one hit per
// fighter.
constexpr int fighterCount = 200;
/// What each fighter carries: its weapon's stats and effects, a bond, a card set, talents and run skills.
constexpr const char* fighterStats =
    "attack;0.1,criticalRate;0.05,burn;0.3;0.05;3,defense;0.05,hp;0.1,set_paw,talent_keen_eye3,skill_last_stand,"
    "skill_crowd_brawler,skill_marksman,skill_fresh_guard,skill_steady_aim,skill_fire_hunter,skill_thick_fur";
/// The totals that one hit reads.
constexpr StatusType hitTotals[] = {StatusType::attack,         StatusType::attackByAmmo, StatusType::criticalRate,
                                    StatusType::criticalDamage, StatusType::knockback,    StatusType::accuracy};

// Builds the fighters by hand rather than through a stage. The stats text is parsed once, where
// `value()` throws if it yields nothing, and the result is combined into each container.
// `GameController::Init` comes before the loop, which adds each unit to the controller's enemy
// list.
std::vector<Ref<StatusContainer>> SpawnCrowd() {
    Random random(1);
    GameController::Init();
    const StatusContainerData stats = StatusContainer::ParseStatusData(fighterStats).value();
    const Ref<Weapon> rifle = Assets::Load<Weapon>("templates/weapons/arsenal/ar_t1");
    std::vector<Ref<StatusContainer>> crowd;
    for (int index = 0; index < fighterCount; ++index) {
        const Ref<SceneObject> fighter = SceneObject::Create("Bear " + std::to_string(index));
        fighter->AddComponent<Unit>();
        const Ref<StatusContainer> container = fighter->AddComponent<StatusContainer>();
        fighter->AddComponent<StatusEffectController>();
        const Ref<WeaponController> controller = fighter->AddComponent<WeaponController>();
        controller->weapon = Spawn(rifle, fighter);
        fighter->SetPosition({random.Range(-8.0f, 8.0f), 0, random.Range(-4.0f, 4.0f)});
        container->CombineStatusData(stats);
        GameController::allianceUnits.At(Alliance::enemy).push_back(fighter->GetComponent<Unit>());
        crowd.push_back(container);
    }
    return crowd;
}

}  // namespace

/// A crowd of fighters, each with a weapon and a dozen skills under conditions: the stat refresh that runs ten times a
/// second, and the totals and effects of hits.
BENCHMARK(StatRefresh) {
    ToolRun run;
    const std::vector<Ref<StatusContainer>> crowd = SpawnCrowd();
    // One frame passes first, so that what the new components do in it stays out of the timings.
    run.Step();
    const double refresh = Benchmark::MedianMilliseconds(50, [&] {
        for (const Ref<StatusContainer>& container : crowd) container->RefreshData();
    });
    // Gathers every total read, so that the reads have a use and cannot be optimized away, and a
    // crowd without stats shows as zero.
    float sum = 0;
    const double totals = Benchmark::MedianMilliseconds(50, [&] {
        for (size_t index = 0; index < crowd.size(); ++index) {
            // Each fighter hits the next and the last hits the first: index 199 gives 200 % 200 =
            // 0. Nobody is their own target.
            StatusContainer* target = crowd[(index + 1) % crowd.size()].Get();
            for (const StatusType kind : hitTotals) sum += crowd[index]->data.GetTotalValue(kind, target);
        }
    });
    if (sum == 0) throw std::runtime_error("The crowd has no stats");
    // Timed last, so that the effects it leaves on the fighters cannot weigh on the two figures
    // before it.
    const double effects = Benchmark::MedianMilliseconds(50, [&] {
        for (size_t index = 0; index < crowd.size(); ++index) {
            const Ref<StatusContainer>& target = crowd[(index + 1) % crowd.size()];
            target->statusEffectController->ApplyStatusEffect(crowd[index]->data, 20);
        }
    });
    // Milliseconds for a pass become microseconds for a hit: a totals pass of 4 ms is 4 * 1000 /
    // 200 = 20 us, which covers all six totals.
    return {{"stat_refresh_crowd_ms", refresh, 10},
            {"stat_totals_per_hit_us", totals * 1000 / fighterCount, 50},
            {"stat_effects_per_hit_us", effects * 1000 / fighterCount, 100}};
}
