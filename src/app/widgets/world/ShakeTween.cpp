/*
 * Play notes the local rotation and starts the shake; Rewind kills the shake and puts that
 * rotation back, as does disabling the component.
 */
#include "app/widgets/world/ShakeTween.h"

REGISTER_TYPE(ShakeTween);

void ShakeTween::Describe(Type<ShakeTween>& type) {
    type.Field("duration", [](ShakeTween& self) -> auto& { return self.shake.duration; });
    type.Field("strength", [](ShakeTween& self) -> auto& { return self.shake.strength; });
    type.Field("vibrato", [](ShakeTween& self) -> auto& { return self.shake.vibrato; });
    type.Field("randomness", [](ShakeTween& self) -> auto& { return self.shake.randomness; });
    type.Action("Play", &ShakeTween::Play);
    type.Action("Rewind", &ShakeTween::Rewind);
}

void ShakeTween::Play() {
    // A second start in mid-shake would store a tilted rotation as `rest`.
    if (tween.IsPlaying()) return;
    rest = Self().LocalRotation();
    tween = Tweens::ShakeRotation(Self(), shake);
}

void ShakeTween::Rewind() {
    // Until the first Play `rest` is only the identity, which must not be written to the object.
    if (!tween.IsActive()) return;
    tween.Kill();
    Self().SetLocalRotation(rest);
}
