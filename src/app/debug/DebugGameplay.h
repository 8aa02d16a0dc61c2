#pragma once

#include "platform/scene/Component.h"

class ExpGameplay;
class InputField;
class Toggle;

/// The testers' panel of a stage: experience for the hero, and god mode, which puts the debug stats on her and
/// refills her.
class DebugGameplay final : public Component {
public:
    static void Describe(Type<DebugGameplay>& type);

    /// Lasts from stage to stage.
    static inline bool godMode = false;

    void GodModeToggle(bool on);
    /// Gives the hero the experience that the field holds.
    void ExpPlus();
    /// Whether the debug stats are on this stage's hero.
    bool Added() const { return added; }

private:
    void OnCreate() override;

    Ref<ExpGameplay> expGameplay;
    Ref<InputField> inputExpPlus;
    Ref<Toggle> godModeToggle;
    bool added = false;
};
