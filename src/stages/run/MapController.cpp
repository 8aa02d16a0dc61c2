/*
 * Switches scenery and music together when a stage's map is set. `SetMap` records the id, lets
 * `SetTune` pick the clip, then turns off each map and turns on the first one found. Both searches
 * treat a null entry like a missing one and go on to the next key.
 */
#include "stages/run/MapController.h"

#include "stages/run/StageSpawner.h"

void MapController::Describe(Type<MapController>& type) {
    type.Field("maps", &MapController::maps);
    type.Field("tunes", &MapController::tunes);
    type.Field("music", &MapController::music);
    type.Action("SetMap", &MapController::SetMap);
}
REGISTER_TYPE(MapController);

void MapController::SetMap(const std::string& mapId) {
    currentMapId = mapId;
    SetTune(mapId);
    for (const auto& [id, map] : maps) {
        if (map) map->SetActive(false);
    }
    for (const std::string& key : {mapId, StageSpawner::GetChapter(), std::string("1")}) {
        const Ref<SceneObject>* map = maps.Find(key);
        if (map && *map) {
            (*map)->SetActive(true);
            return;
        }
    }
}

void MapController::SetTune(const std::string& mapId) {
    if (!music) return;
    for (const std::string& key : {mapId, StageSpawner::GetChapter()}) {
        const Ref<AudioClip>* tune = tunes.Find(key);
        if (!tune || !*tune) continue;
        // The same tune plays on without a restart between stages that share it.
        if (music->Clip() == *tune) return;
        const bool playing = music->IsPlaying();
        music->SetClip(*tune);
        if (playing) music->Play();
        return;
    }
}
