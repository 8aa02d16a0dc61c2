#include "app/audio/ButtonSFX.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"

void ButtonSFX::Describe(Type<ButtonSFX>& type) {
    type.Field("clip", &ButtonSFX::clip);
    type.Field("audioMixerGroup", &ButtonSFX::audioMixerGroup);
}
REGISTER_TYPE(ButtonSFX);

void ButtonSFX::OnStart() {
    if (const Ref<Button> button = GetComponent<Button>()) {
        // Not a listener of the button itself, because windows replace those.
        Control::onAnyClick.Subscribe(this, [this, button](const Ref<Control>& clicked) {
            if (clicked == button) Play();
        });
    } else if (const Ref<Toggle> toggle = GetComponent<Toggle>()) {
        // A window that sets its toggles as it starts does so in silence.
        Delay(0, [this, toggle] { toggle->onTurnedOn.Subscribe(this, &ButtonSFX::Play); });
    } else {
        Log::Error("no button and toggle found in {}", Self().Path());
    }
}

void ButtonSFX::Play() const {
    if (clip) AudioMixer::Instance().Play({.clip = clip, .group = audioMixerGroup});
}
