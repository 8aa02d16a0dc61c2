#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class AudioClip;
class Image;
class PlayerController;

/// The hero's dash: a short burst along her last direction that passes through bears, with control taken for its
/// length, a cooldown that the `dodgeCD` stat shortens and the button shows, and the skills' `afterDodge` at its end.
class DodgeController final : public Component {
public:
    static void Describe(Type<DodgeController>& type);

    /// Nothing during the cooldown, another dash or a pause of her movement.
    void Dash();
    /// Seconds; never below 30 % of `coolDown`.
    float GetCoolDown() const;

    float speed = 5;
    /// Seconds.
    float duration = 0.25f;
    float coolDown = 5;
    /// Its click dashes; its child "CD" shows the cooldown.
    Ref<SceneObject> dodgeButton;
    Ref<AudioClip> sfx;
    /// Left behind where a dash begins.
    Ref<SceneObject> dashVfx;
    Ref<Image> CDimage;
    float lastDash = -100;

private:
    void OnStart() override;
    Routine Dashing();
    Routine ShowCoolDown();

    Ref<PlayerController> player;
    Layer previousLayer;
    bool dashing = false;
};
