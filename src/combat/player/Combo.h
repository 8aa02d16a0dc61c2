#pragma once

#include "platform/scene/Component.h"

class AudioPlayer;
class ExpressionController;
class Label;
class Transition;
class Unit;
class WeaponController;

/// The hero's hit counter: every hit of her weapons adds one, a quiet spell or a blow she takes ends the run.
class Combo final : public Component {
public:
    static void Describe(Type<Combo>& type);

    static constexpr int highCombo = 50;

    void AddCombo();
    void CancelCombo();
    int Count() const { return count; }

    /// Seconds without a hit before the count ends.
    float comboDuration = 10;
    Ref<Label> countText;
    Ref<Transition> comboVisual;
    /// Speaks the high-combo line; none keeps quiet.
    Ref<AudioPlayer> voicePlayer;

private:
    void OnCreate() override;

    int count = 0;
    Ref<Unit> unit;
    Ref<WeaponController> weaponController;
    Ref<ExpressionController> expression;
    RoutineHandle fadeCombo;
};
