/*
 * Changes the scenery of one map and brings in a gate at its end. OnCreate hides the gate, swaps
 * the two backgrounds' sprites on `ruinMap` and listens for segment changes there alone. OnSegment
 * then widens the field and shows the gate when the last segment begins.
 */
#include "stages/props/Chapter3Special.h"

#include "app/widgets/FillImageWithRef.h"
#include "stages/run/MapController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

void Chapter3Special::Describe(Type<Chapter3Special>& type) {
    type.Field("ruinGate", &Chapter3Special::ruinGate);
    type.Field("bg3SR", &Chapter3Special::bg3SR);
    type.Field("bg4SR", &Chapter3Special::bg4SR);
    type.Field("bg3", &Chapter3Special::bg3);
    type.Field("bg4", &Chapter3Special::bg4);
    type.Field("mapController", &Chapter3Special::mapController);
}
REGISTER_TYPE(Chapter3Special);

void Chapter3Special::OnCreate() {
    if (ruinGate) ruinGate->SetActive(false);
    if (mapController && mapController->CurrentMapId() == ruinMap) {
        if (bg3SR) bg3SR->referenceSprite = bg3;
        if (bg4SR) bg4SR->referenceSprite = bg4;
        if (StageSpawner::instance) StageSpawner::instance->onNextSegment.Subscribe(this, &Chapter3Special::OnSegment);
    }
    // Runs on other maps too, and after the swap, so that each background is drawn from the sprite
    // it ended up with.
    for (const Ref<FillImageWithRef>& background : {bg3SR, bg4SR}) {
        if (background) background->Refresh();
    }
}

void Chapter3Special::OnSegment(int segment) {
    if (!ruinGate) return;
    // Segments count from 0: three entries make 2 the last. Without stage data the first segment
    // counts as the last.
    const int last =
        StageSpawner::stageData ? static_cast<int>(StageSpawner::stageData->segmentPercents.size()) - 1 : 0;
    if (segment == last && !ruinGate->IsActive()) {
        // The edge moves out from where it stands now, so this must run once per showing; the test
        // that the gate is inactive sees to that.
        StageSpawner::instance->MoveRightEdge(StageSpawner::GetBoundaries().max.x + gateReach);
        ruinGate->SetActive(true);
        // It stays where it stands when the scenery around it moves on.
        ruinGate->SetParent(nullptr);
    } else {
        ruinGate->SetActive(false);
    }
}
