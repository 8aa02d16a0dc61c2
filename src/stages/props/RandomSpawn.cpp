/*
 * Starts one routine that waits, checks that the run still goes on and spawns one enemy at a
 * random spot, until that check fails and the routine ends for good.
 */
#include "stages/props/RandomSpawn.h"

#include "combat/player/PlayerController.h"
#include "data/utility/GlobalRandom.h"
#include "platform/scene/Spawn.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/StageSpawner.h"

void RandomSpawn::Describe(Type<RandomSpawn>& type) {
    type.Field("width", &RandomSpawn::width);
    type.Field("height", &RandomSpawn::height);
    type.Field("enemy", &RandomSpawn::enemy);
}
REGISTER_TYPE(RandomSpawn);

void RandomSpawn::OnStart() {
    StartRoutine(SpawnLoop());
}

Routine RandomSpawn::SpawnLoop() {
    const auto goesOn = [] {
        const Ref<PlayerController> player = PlayerController::Instance();
        // A won run keeps its hero standing for good, and needs no more bears.
        return player && player->IsAlive() && !(StageSpawner::instance && StageSpawner::instance->RunEnded());
    };
    while (goesOn()) {
        co_await Wait::Seconds(interval);
        // Asked again because the hero may fall or the run may end during the wait.
        if (goesOn()) SpawnOne();
    }
}

Ref<SceneObject> RandomSpawn::SpawnOne() {
    if (enemy.empty()) return nullptr;
    Random& random = GlobalRandom::Generator();
    // With two kinds, a draw of 0.95 takes the second and 0.5 the first; with one kind nothing is
    // drawn.
    const Ref<EnemyEntity>& chosen = enemy.size() > 1 && random.Value() > rareAbove ? enemy[1] : enemy[0];
    if (!chosen) return nullptr;
    const Vec3 own = Self().Position();
    // The box is centred on the den: at x 2 a width of 8 gives -2 to 6.
    const float x = random.Range(own.x - width / 2, own.x + width / 2);
    const float y = random.Range(own.y - height / 2, own.y + height / 2);
    return Spawn(Ref<SceneObject>(&chosen->Self()), Vec3(x, y, 0), Quat(1, 0, 0, 0));
}
