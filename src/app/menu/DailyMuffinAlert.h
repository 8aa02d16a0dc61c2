#pragma once

#include "platform/scene/Component.h"

/// Marks the menu's door of the day's muffins while they wait to be claimed.
class DailyMuffinAlert final : public Component {
public:
    static void Describe(Type<DailyMuffinAlert>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void Refresh();

    Ref<SceneObject> alert;
};
