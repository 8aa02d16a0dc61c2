#pragma once

#include "platform/scene/Component.h"

class Toggle;

/// The testers' panel of a stage: god mode, which puts the debug stats on the hero and refills her.
class DebugGameplay final : public Component {
public:
    static void Describe(Type<DebugGameplay>& type);

    /// Lasts from stage to stage.
    static inline bool godMode = false;

    void GodModeToggle(bool on);
    /// Whether the debug stats are on this stage's hero.
    bool Added() const { return added; }

private:
    void OnCreate() override;

    Ref<Toggle> godModeToggle;
    bool added = false;
};
