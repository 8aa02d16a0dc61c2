#include "stages/rules/RescueStageSettingsSO.h"

#include "stages/enemies/EnemyEntity.h"
#include "stages/run/StageSpawner.h"

namespace {

/// How far before the segment's end the companion is tied up, and its margin from the field's edges.
constexpr float beforeTheEnd = 5;
constexpr float edgeMargin = 1;

}  // namespace

void RescueStageSettingsSO::Describe(Type<RescueStageSettingsSO>& type) {
    type.Base<EscortStageSettingsSO>();
}
REGISTER_TYPE(RescueStageSettingsSO);

void RescueStageSettingsSO::OnInit() {
    npcPref = ChooseCompanion();
    const Ref<StageSpawner> spawner = stageSpawner();
    if (!spawner || !npcPref) return;
    spawner->onNextSegment.Subscribe(spawner, [companion = npcPref](int) {
        const Vec3 spot = StageSpawner::RandomPointInBoundary(edgeMargin, false);
        BringCompanion(companion, {StageSpawner::GetBoundaries().max.x - beforeTheEnd, 0, spot.z});
    });
}
