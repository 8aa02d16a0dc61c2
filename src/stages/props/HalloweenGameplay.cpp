/*
 * Chooses the map and the music once at the start, by whether the stage's id begins with
 * "Tutorial".
 */
#include "stages/props/HalloweenGameplay.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

void HalloweenGameplay::Describe(Type<HalloweenGameplay>& type) {
    type.Field("halloweenMap", &HalloweenGameplay::halloweenMap);
    type.Field("normalMap", &HalloweenGameplay::normalMap);
    type.Field("halloweenClip", &HalloweenGameplay::halloweenClip);
    type.Field("normalClip", &HalloweenGameplay::normalClip);
    type.Field("bgm", &HalloweenGameplay::bgm);
}
REGISTER_TYPE(HalloweenGameplay);

void HalloweenGameplay::OnStart() {
    // With no stage data this is false, so the festival's map and tune are used.
    const bool tutorial = StageSpawner::stageData && StageSpawner::stageData->id.starts_with("Tutorial");
    if (normalMap) normalMap->SetActive(tutorial);
    if (halloweenMap) halloweenMap->SetActive(!tutorial);
    // A scene without a music source still gets its map, since the maps are set first.
    if (!bgm) return;
    // The clip is set before playing, so that the chosen tune is the one that starts.
    bgm->SetClip(tutorial ? normalClip : halloweenClip);
    bgm->Play();
}
