#pragma once

#include "platform/scene/Component.h"

/// Remembers for the rest of the run which of some objects are active, and restores that when their scene opens again.
class SaveObjectState final : public Component {
public:
    static void Describe(Type<SaveObjectState>& type);
    void SaveStates() const;

private:
    static std::string GenerateId(const SceneObject& object);

    void OnStart() override;
    void SaveEverySecond();

    static inline OrderedMap<std::string, bool> objectStates;

    std::vector<Ref<SceneObject>> savedObjs;
};
