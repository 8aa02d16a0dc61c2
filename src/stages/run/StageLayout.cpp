// The stage spawner's field: its edges, the layout of each segment, the spawn points and the rush.

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/utility/GlobalRandom.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "stages/enemies/AllyController.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/rules/StageSettingsSO.h"
#include "stages/run/GameController.h"
#include "stages/run/IndividualSpawner.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

namespace {

/// Spawn points ahead of the player stand at least this far beyond the left edge.
constexpr float aheadMargin = 20;
constexpr float bossOffset = 8;
constexpr float rushOverhang = 5;
constexpr float winDelay = 1;
// Counted from `lastRush`, which is set when a rush starts and again when it is done, so it spaces
// out both the end and the next start.
constexpr float rushCooldown = 3;
constexpr float rushSpawnInterval = 1;
constexpr float dangerSeconds = 2;
constexpr float goldSpawnWaitPerEnemy = 0.25f;
constexpr size_t goldMostAlive = 20;

/// Draws from the layout generator in place of the shared stream until it ends, then puts the shared stream back.
class LayoutStream {
public:
    explicit LayoutStream(uint64_t& state) : state(state), shared(Random::Shared().State()) {
        Random::Shared().SetState(state);
    }
    ~LayoutStream() {
        // The advanced state goes back to the owner, so the next segment continues the seed's
        // sequence instead of repeating this one.
        state = Random::Shared().State();
        Random::Shared().SetState(shared);
    }
    LayoutStream(const LayoutStream&) = delete;
    LayoutStream& operator=(const LayoutStream&) = delete;

private:
    uint64_t& state;
    uint64_t shared;
};

float X(const Ref<SceneObject>& edge) {
    return edge->Position().x;
}

}  // namespace

FieldBox StageSpawner::GetBoundaries() {
    const StageSpawner& field = *instance;
    return {{X(field.left), 0, field.bottom->Position().z}, {X(field.right), 0, field.top->Position().z}};
}

// `offset` moves the allowed area without resizing it: x from 0 to 30 with border 2 and offset 5
// allows 7 to 33. The limits themselves count as outside, so a point clamped onto one by
// `ClampPointInBoundary` fails this test.
bool StageSpawner::IsPointInBoundary(Vec3 point, float border, Vec2 offset) {
    const FieldBox box = GetBoundaries();
    return point.x > box.min.x + border + offset.x && point.x < box.max.x - border + offset.x &&
           point.z > box.min.z + border + offset.y && point.z < box.max.z - border + offset.y;
}

Vec3 StageSpawner::ClampPointInBoundary(Vec3 point, float border, Vec2 offset) {
    const FieldBox box = GetBoundaries();
    // Copes with a border wider than half the field, where lower exceeds upper: values below lower
    // give lower and the rest give upper. `std::clamp` requires lower not to exceed upper.
    const auto limit = [](float value, float lower, float upper) {
        return value < lower ? lower : value > upper ? upper : value;
    };
    return {limit(point.x, box.min.x + border + offset.x, box.max.x - border + offset.x), point.y,
            limit(point.z, box.min.z + border + offset.y, box.max.z - border + offset.y)};
}

Vec3 StageSpawner::RandomPointInBoundary(float border, bool bossArea) {
    const FieldBox box = GetBoundaries();
    const float upper = bossArea ? box.min.x + instance->rushSegmentLength : box.max.x;
    Random& random = Random::Shared();
    const float x = random.Range(box.min.x + border, upper - border);
    const float z = random.Range(box.min.z + border, box.max.z - border);
    return {x, 0, z};
}

void StageSpawner::MoveLeftEdge(float x) {
    left->SetPosition({x, 0, 0});
}

void StageSpawner::MoveRightEdge(float x) {
    const Vec3 edge = right->Position();
    right->SetPosition({x, edge.y, edge.z});
}

float StageSpawner::PlayerX() const {
    const Ref<PlayerController> player = PlayerController::Instance();
    return player ? player->Self().Position().x : X(left);
}

void StageSpawner::NextSegment() {
    const StageData& row = *stageData;
    enemyEliminatedInSegment = 0;
    // Advanced before any laying, so it is the index of the segment being laid. With three entries
    // in `segmentPercents`, indexes 0 to 2 are laid and 3 goes to `FinishSegments`.
    ++currentSegment;
    if (!notSegmented && currentSegment >= static_cast<int>(row.segmentPercents.size())) {
        FinishSegments();
        return;
    }
    if (notSegmented) {
        const LayoutStream layout(currentRandomState);
        LayRunningField();
        return;
    }
    {
        // The inner scope ends the layout stream before the reseeding below; were it still alive,
        // its destructor would put the old shared state back over the new seed.
        const LayoutStream layout(currentRandomState);
        LaySegment(currentSegment);
    }
    // The layout repeats from attempt to attempt; what follows it must not, and follows the fight's own stream, which
    // is seeded anew at every start.
    Random::Shared().Seed(GlobalRandom::Generator().Next());
    onNextSegment.Raise(currentSegment);
}

void StageSpawner::LayRunningField() {
    const StageData& row = *stageData;
    const float first = row.segmentPercents.empty() ? 1.f : row.segmentPercents.front();
    // The first percentage stretches the field here instead of sharing out enemies: a segment
    // length of 100 and a value of 3 put the right edge at 300, with the full enemy count laid
    // along it.
    right->SetPosition({segmentLength * first, 0, 0});
    LayOut(row.TotalEnemyCount(), X(left) + aheadMargin, X(right), top->Position().z, bottom->Position().z, 10, 20);
    PlaceCrates(row.segmentCrates.empty() ? 0 : row.segmentCrates.front(), X(left) + aheadMargin, X(right));
}

void StageSpawner::LaySegment(int segment) {
    const StageData& row = *stageData;
    ++wave;
    // Measured from wherever the last rush left the left edge, and moved before any laying, since
    // the points below are placed by the right edge.
    right->SetPosition({X(left) + segmentLength, 0, 0});
    const float share = row.segmentPercents[static_cast<size_t>(segment)];
    const float enemyCount = static_cast<float>(row.TotalEnemyCount());
    const float topZ = top->Position().z;
    const float bottomZ = bottom->Position().z;
    // Each part is cut to a whole number on its own, so together they can fall short of the share:
    // a rush part of 0.25, a share of 0.5 and 18 enemies give 6.75 ahead and 2.25 waiting, so 6
    // and 2.
    const int ahead = static_cast<int>((1 - rushEnemyPercent) * share * enemyCount);
    LayOut(ahead, X(left) + aheadMargin, X(right), topZ, bottomZ, 5, 20);
    if (segment == static_cast<int>(row.segmentPercents.size()) - 1) {
        const Vec3 edge = right->Position();
        // The last segment gets one point beyond the enemy count. Its trigger distance of 0 leaves
        // it to the rush, and without a boss name in the row `SpawnEnemy` fills it with an
        // ordinary enemy by chance.
        SpawnEnemy({edge.x - bossOffset, edge.y, edge.z}, 0, true, false);
    }
    const int waiting = static_cast<int>(rushEnemyPercent * share * enemyCount);
    LayOut(waiting, X(right) - rushSegmentLength - rushOverhang, X(right) + rushOverhang, topZ - 0.5f, bottomZ + 0.5f,
           0, 0);
    const int crateCount =
        static_cast<size_t>(segment) < row.segmentCrates.size() ? row.segmentCrates[static_cast<size_t>(segment)] : 0;
    PlaceCrates(crateCount, X(left) + aheadMargin + 1, X(right) - 1);
}

Ref<Unit> StageSpawner::RandomCrate() const {
    return crates.empty() ? nullptr : GlobalRandom::Generator().Pick(crates);
}

void StageSpawner::PlaceCrates(int count, float fromX, float toX) {
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(fromX, toX);
        const float z = random.Range(top->Position().z - 1, bottom->Position().z + 1);
        // The position is drawn first and the kind comes from another generator, so neither the
        // kind nor a null crate shifts the later positions.
        const Ref<Unit> crate = RandomCrate();
        if (!crate) continue;
        const Ref<Unit> placed = Spawn(crate, Vec3(x, 0, z), crate->Self().LocalRotation());
        if (stageData->stageType != StageType::gold) continue;
        std::erase_if(placed->dropChances,
                      [](const DropChance& entry) { return entry.drop && entry.drop->Name() == "Coin"; });
    }
}

void StageSpawner::LayOut(int count, float fromX, float toX, float topZ, float bottomZ, float minTrigger,
                          float maxTrigger) {
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        const float x = random.Range(fromX, toX);
        const float z = random.Range(topZ, bottomZ);
        // The order of draws is part of the layout: x, z, the trigger if there is one, then the
        // roll in `SpawnEnemy`. Adding, dropping or reordering one changes what a seed gives from
        // there on.
        const float trigger = maxTrigger > 0 ? random.Range(minTrigger, maxTrigger) : 0;
        SpawnEnemy({x, 0, z}, trigger, false, false);
    }
}

void StageSpawner::FinishSegments() {
    const Ref<PlayerController> player = PlayerController::Instance();
    if (player && !player->IsAlive()) return;
    if (stageData->stageType != StageType::survival) {
        WinAfterDelay();
        return;
    }
    if (LoadStageData(NextStageId(), true, false)) {
        RefreshStage();
        if (GameController::instance) GameController::instance->RefreshStageText();
    } else {
        WinAfterDelay();
    }
}

void StageSpawner::WinAfterDelay() {
    Delay(winDelay, [this] {
        // Checked again after the wait, because the player can die in that second; without a
        // player the win goes ahead.
        const Ref<PlayerController> player = PlayerController::Instance();
        if (!player || player->IsAlive()) Win();
    });
}

void StageSpawner::SpawnEnemy(Vec3 position, float distanceTrigger, bool boss, bool instant) {
    if (noEnemy) return;
    // Drawn even for a named boss, which ignores it, so a boss name in the row does not shift the
    // rest of the layout.
    const float roll = Random::Shared().Range(0.f, totalChance);
    const Ref<IndividualSpawner> point = Spawn(spawner, position, Quat(1, 0, 0, 0));
    point->onSpawn.Subscribe(this, [this](const Ref<IndividualSpawner>&, const Ref<SceneObject>& created) {
        if (const Ref<EnemyEntity> enemy = created->GetComponent<EnemyEntity>()) SetUpEnemy(*enemy);
    });
    const bool namedBoss = boss && !stageData->boss.empty();
    if (const Ref<EnemyEntity> chosen = ChooseEnemy(roll, namedBoss)) point->objectToSpawn = chosen->Self();
    if (namedBoss) {
        point->onSpawn.Subscribe(this, [](const Ref<IndividualSpawner>&, const Ref<SceneObject>& created) {
            if (const Ref<EnemyEntity> enemy = created->GetComponent<EnemyEntity>()) enemy->MakeStageBoss();
        });
    }
    enemySpawners.push_back(point);
    if (distanceTrigger == 0) point->SetTriggerEnabled(false);
    point->onSpawn.Subscribe(this, [this](const Ref<IndividualSpawner>& fired, const Ref<SceneObject>&) {
        std::erase(enemySpawners, fired);
    });
    point->onSpawn.Subscribe(this, [this](const Ref<IndividualSpawner>&, const Ref<SceneObject>& created) {
        for (const Ref<StageSettingsSO>& rule : std::vector(stageSettings)) rule->onEnemySpawned.Raise(created);
    });
    if (instant) {
        // An instant point fires within this call, so the subscriptions and the entry in
        // `enemySpawners` have to be in place before it.
        point->Spawn(true);
    } else {
        point->SetDistanceTrigger(distanceTrigger);
    }
}

Ref<EnemyEntity> StageSpawner::ChooseEnemy(float roll, bool boss) const {
    const StageData& row = *stageData;
    if (boss) {
        const Ref<EnemyEntity>* found = allEnemies.Find(row.boss);
        return found ? *found : nullptr;
    }
    // Decided when the point is made, not when it fires: with no enemy alive at that moment, a
    // gold stage's point gets the treasure.
    if (row.stageType == StageType::gold && GameController::Units(Alliance::enemy).empty()) {
        const Ref<EnemyEntity>* treasure = allEnemies.Find(std::string("treasure_bear"));
        return treasure ? *treasure : nullptr;
    }
    // Running total against the roll: chances of 2, 3 and 5 with a roll of 4 give 2, then 5, so
    // the second enemy. The comparison is strict, so a chance of 0 is never drawn; if no sum
    // passes the roll, the point keeps its default template.
    float sum = 0;
    for (const Ref<EnemyEntity>& enemy : enemies) {
        sum += enemy->enemyData.spawnChance;
        if (sum > roll) return enemy;
    }
    return nullptr;
}

void StageSpawner::SetUpEnemy(EnemyEntity& enemy) {
    if (stageData->stageType == StageType::gold && enemy.enemyData.id != "treasure_bear") enemy.RemoveDrops("Coin");
    enemy.onDeath.Subscribe(this, [this] { ++enemyEliminatedInSegment; });
    for (const Ref<StageSettingsSO>& rule : std::vector(stageSettings)) rule->onEnemySpawn.Raise(Ref(&enemy));
}

bool StageSpawner::RunEnded() const {
    if (won) return true;
    const Ref<GameController> controller = GameController::instance;
    return controller && (controller->IsWinShowing() || controller->IsGameOverShowing());
}

void StageSpawner::OnPhysicsStep() {
    if (!stageData || stageData->stageType == StageType::running) return;
    const float now = Time::Now();
    if (inRush) {
        // A companion still waiting to be rescued holds the rush open.
        if (GameController::Units(Alliance::enemy).empty() && enemySpawners.empty() && now - lastRush > rushCooldown &&
            AllyController::rescueCount == 0) {
            lastRush = now;
            NextSegment();
            for (const Ref<StageSettingsSO>& rule : std::vector(stageSettings)) rule->onRushDone.Raise();
            inRush = false;
            MyLog::Log("rush done");
        }
        return;
    }
    // Starts when the player is within half a rush length of the right edge: with a length of 20
    // and the edge at 60, from x = 50.
    if (X(right) - PlayerX() <= rushSegmentLength * 0.5f && now - lastRush > rushCooldown && !stageData->noRush) {
        rushRoutine = StartRoutine(Rush());
    }
}

Routine StageSpawner::Rush() {
    if (inRush || RunEnded()) co_return;
    const StageData& row = *stageData;
    if (row.stageType == StageType::survival && survivalInfoText)
        survivalInfoText->SetText(LanguageController::Format("WAVE {0}", wave + 1));
    lastRush = Time::Now();
    // Set before the first wait, so that physics steps during the warning take the in-rush path
    // and start no second routine.
    inRush = true;
    // Closes the field down to the last rush length, and sets where the next segment is measured
    // from: a right edge at 60 with a rush length of 20 moves the left one to 40, so a segment of
    // 60 then ends at 100.
    MoveLeftEdge(X(right) - rushSegmentLength);
    if (currentSegment == static_cast<int>(row.segmentPercents.size()) - 1 && !row.boss.empty()) {
        if (const Ref<EnemyEntity>* boss = allEnemies.Find(row.boss); boss && *boss) {
            (*boss)->RefreshData();
            if ((row.stageType != StageType::survival || (*boss)->enemyData.boss) && danger) {
                danger->SetActive(true);
                co_await Wait::Seconds(dangerSeconds);
                if (danger) danger->SetActive(false);
            }
        }
    }
    if (row.stageType == StageType::gold) {
        co_await GoldRush();
        co_return;
    }
    while (!enemySpawners.empty() && !RunEnded()) {
        co_await Wait::Seconds(rushSpawnInterval);
        if (RunEnded()) co_return;
        std::erase_if(enemySpawners, [](const Ref<IndividualSpawner>& point) { return !point; });
        // Firing takes the point off the list through its `onSpawn` subscription, which moves the
        // loop on; points the player set off in the meantime are gone from it too.
        if (!enemySpawners.empty()) enemySpawners.front()->Spawn(true);
    }
}

Routine StageSpawner::GoldRush() {
    while (!RunEnded()) {
        const size_t alive = GameController::Units(Alliance::enemy).size();
        // At least a frame a turn, or a field without enemies would spin here for ever.
        co_await (alive > 0 ? Wait::Seconds(goldSpawnWaitPerEnemy * static_cast<float>(alive)) : Wait::Frame());
        // Counted anew, since the number can change during the wait. The wait grows with the
        // crowd, 8 alive giving 2 seconds, and at 20 or more the turn passes without a spawn.
        if (RunEnded() || GameController::Units(Alliance::enemy).size() >= goldMostAlive) continue;
        const FieldBox box = GetBoundaries();
        Random& random = Random::Shared();
        const float x = random.Range(box.min.x, box.max.x);
        const float z = random.Range(box.max.z, box.min.z);
        SpawnEnemy({x, 0, z}, 1, false, true);
    }
}
