#pragma once

#include "platform/scene/Component.h"

class Weapon;

/// Keeps one weapon out of the equipment lists until the story has reached the point where it is found.
class HideWeapon final : public Component {
public:
    static void Describe(Type<HideWeapon>& type);

    /// The weapon template that it hides.
    Ref<Weapon> ak47;

private:
    void OnStart() override;
};
