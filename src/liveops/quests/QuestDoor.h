#pragma once

#include "platform/scene/Component.h"

/// The menu's door to the quest window, marked while something there can be claimed.
class QuestDoor final : public Component {
public:
    static void Describe(Type<QuestDoor>& type);

private:
    void OnEnable() override;

    Ref<SceneObject> badge;
};
