#pragma once

#include "platform/scene/Component.h"

class AudioClip;
class CharacterInfo;
class Image;
class Label;

/// Sells chocolate for any hero, as often as the player pays: 200 muffins for 20 bond and her valentine talk. A hero
/// whose talk was watched wears a "Bought" mark.
class ValentineWindow final : public Component {
public:
    static constexpr int price = 200;
    static constexpr float bondGift = 20;

    static void Describe(Type<ValentineWindow>& type);

    void CharacterClick(const Ref<CharacterInfo>& character);

private:
    void OnStart() override;

    Ref<SceneObject> characterContainerPref;
    Ref<Image> portraitImage;
    Ref<Label> characterNameText;
    Ref<AudioClip> buySFX;
};
