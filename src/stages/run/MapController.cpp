#include "stages/run/MapController.h"

#include "stages/run/StageSpawner.h"

void MapController::Describe(Type<MapController>& type) {
    type.Field("maps", &MapController::maps);
    type.Action("SetMap", &MapController::SetMap);
}
REGISTER_TYPE(MapController);

void MapController::SetMap(const std::string& mapId) {
    currentMapId = mapId;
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
