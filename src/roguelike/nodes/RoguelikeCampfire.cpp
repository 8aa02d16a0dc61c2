/*
 * Runs the camp window: enabling it fades the music out and sets up the choices and the character
 * preview, and disabling it brings the music back. Heal and Train hand their effect to
 * ChoiceEvent, which applies it only while the camp is the current unfinished node and then ends
 * the node.
 */
#include "roguelike/nodes/RoguelikeCampfire.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/TemplatePreviewEquip.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"

REGISTER_TYPE(RoguelikeCampfire);

namespace {

constexpr float musicFadeSeconds = 1;

}  // namespace

void RoguelikeCampfire::Describe(Type<RoguelikeCampfire>& type) {
    type.Base<RoguelikeNodeEventWindow>();
    type.Field("healingPercent", &RoguelikeCampfire::healingPercent);
    type.Field("upgradeLevel", &RoguelikeCampfire::upgradeLevel);
    type.Field("healButton", &RoguelikeCampfire::healButton);
    type.Field("upgradeButton", &RoguelikeCampfire::upgradeButton);
    type.Field("showCharacter", &RoguelikeCampfire::showCharacter);
    type.Field("BGM", &RoguelikeCampfire::BGM);
    type.Action("Heal", &RoguelikeCampfire::Heal);
    type.Action("Train", &RoguelikeCampfire::Train);
}

void RoguelikeCampfire::OnEnable() {
    FadeMusic(0);
    const bool canTrain = !upgradeButton || upgradeButton->IsInteractable();
    // Health of 1 is full. At full health healing is off while training is possible; if the
    // training button is disabled, healing stays on so that the camp can still be finished.
    if (healButton) healButton->SetInteractable(RoguelikeSaveData::Instance().currentHealth < 1 || !canTrain);
    const Ref<RoguelikeStatusWindow> status = RoguelikeStatusWindow::instance;
    if (showCharacter && status && status->showCharacter) {
        showCharacter->SetObj(status->showCharacter->previewTemplate);
        showCharacter->RefreshObj();
    }
}

void RoguelikeCampfire::OnDisable() {
    FadeMusic(1);
}

void RoguelikeCampfire::FadeMusic(float to) {
    Ref<AudioSource> music = BGM;
    // Without an assigned source the one on the object tagged BGM is faded; with neither, nothing
    // happens.
    if (!music) {
        if (const Ref<SceneObject> tagged = World::FindWithTag("BGM")) music = tagged->GetComponent<AudioSource>();
    }
    if (music) music->Fade(to, musicFadeSeconds);
}

void RoguelikeCampfire::Heal() {
    ChoiceEvent([this] { RoguelikeStatusWindow::AddHealth(healingPercent); });
}

void RoguelikeCampfire::Train() {
    // No refresh is needed here, as ChoiceEvent refreshes the status after the callback.
    ChoiceEvent([this] {
        RoguelikeSaveData& run = RoguelikeSaveData::Instance();
        run.weaponsLevel += upgradeLevel;
        run.characterProgress.level += upgradeLevel;
    });
}
