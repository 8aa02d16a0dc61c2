#pragma once

#include "roguelike/map/RoguelikeNodeEventWindow.h"

class AudioSource;
class Button;
class TemplatePreviewEquip;

/// The camp of a run: rest to heal, or train the hero and her weapons. Either choice ends the camp.
class RoguelikeCampfire final : public RoguelikeNodeEventWindow {
public:
    static void Describe(Type<RoguelikeCampfire>& type);

    RoguelikeNodeType NodeType() const override { return RoguelikeNodeType::Camp; }
    void Heal();
    void Train();

    float healingPercent = 0.2f;
    int upgradeLevel = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FadeMusic(float to);

    Ref<Button> healButton;
    Ref<Button> upgradeButton;
    Ref<TemplatePreviewEquip> showCharacter;
    Ref<AudioSource> BGM;
};
