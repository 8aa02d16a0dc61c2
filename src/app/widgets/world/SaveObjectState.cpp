/*
 * Keeps the active flags of the listed objects in one static map that all instances share, which
 * is why they outlast the scene. At start the remembered flags are applied before the
 * once-a-second saving begins, so the first save cannot overwrite them with the scene's defaults.
 */
#include "app/widgets/world/SaveObjectState.h"

#include "platform/scene/Scenes.h"

void SaveObjectState::Describe(Type<SaveObjectState>& type) {
    type.Field("savedObjs", &SaveObjectState::savedObjs);
    type.Action("SaveStates", &SaveObjectState::SaveStates);
}
REGISTER_TYPE(SaveObjectState);

void SaveObjectState::SaveStates() const {
    for (const Ref<SceneObject>& object : savedObjs) {
        if (object) objectStates[GenerateId(*object)] = object->IsActive();
    }
}

// The position is part of the key and tells objects of one name apart: x 1.234 is written as 1.23.
// An object that stands elsewhere at the next start finds no entry.
std::string SaveObjectState::GenerateId(const SceneObject& object) {
    const Vec3 position = object.Position();
    return fmt::format("{}{}({:.2f}, {:.2f}, {:.2f})", Scenes::ActiveName(), object.Name(), position.x, position.y,
                       position.z);
}

void SaveObjectState::OnStart() {
    for (const Ref<SceneObject>& object : savedObjs) {
        // Without an entry the object keeps its present state.
        if (object) object->SetActive(objectStates.ValueOr(GenerateId(*object), object->IsActive()));
    }
    SaveEverySecond();
}

// A delayed call rather than a routine, because the object may be one of those that get hidden.
void SaveObjectState::SaveEverySecond() {
    Delay(1, [this] {
        SaveStates();
        SaveEverySecond();
    });
}
