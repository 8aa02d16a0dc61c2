/*
 * Steps an animated picture through its states, each a sound and an animator parameter, in time
 * with conversation lines. OnCGLoaded has to run before the clips can report back, as it finds the
 * animator and subscribes to its events. The player's advance enters through NextDialogue, which
 * takes the line from the player; a clip's "next" goes to the player if there is one and steps
 * here otherwise. `dialogueIndex` follows the lines and `stateIndex` the states, and the two part
 * where a line is spoken by nobody.
 */
#include "story/dialogue/CGAnimationController.h"

#include "app/navigation/UIFunctions.h"
#include "app/widgets/AnimationHelper.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "story/Actor.h"
#include "story/Conversation.h"
#include "story/ConversationParser.h"
#include "story/dialogue/ChoiceSystem.h"
#include "story/dialogue/DialogueSystem.h"

REGISTER_TYPE(CGAnimationController);

void ParamSet::Describe(Type<ParamSet>& type) {
    type.Field("paramName", &ParamSet::paramName);
    type.Field("paramValue", &ParamSet::paramValue);
}

void CGCallbacks::Describe(Type<CGCallbacks>& type) {
    type.Field("audioClip", &CGCallbacks::audioClip);
    type.Field("paramSet", &CGCallbacks::paramSet);
}

void CGAnimationController::Describe(Type<CGAnimationController>& type) {
    type.Field("onFirstIdle", &CGAnimationController::onFirstIdle);
    type.Field("cGCallbacks", &CGAnimationController::cGCallbacks);
    type.Field("conversation", &CGAnimationController::conversation);
    type.Field("startIndex", &CGAnimationController::startIndex);
    type.Field("bgm", &CGAnimationController::bgm);
    type.Action("OnCGLoaded", &CGAnimationController::OnCGLoaded);
    type.Action("NextState", &CGAnimationController::NextState);
    type.Action("PrevState", &CGAnimationController::PrevState);
}

void CGAnimationController::OnCGLoaded() {
    // A second call would subscribe to the clip events twice, and one "next" would then step two
    // times.
    if (init) return;
    animator = Self().GetComponentInChildren<Animator>(Inactive::include);
    if (!animator) throw std::logic_error(Self().Name() + " has no animator");
    animationHelper = animator->Self().GetOrAddComponent<AnimationHelper>();
    animationHelper->listFunction["enterIdle"].Subscribe(this, [this] { EnterIdle(); });
    animationHelper->listFunction["next"].Subscribe(this, [this] { NextAnimation(); });
    audioSource = Self().GetOrAddComponent<AudioSource>();
    dialogueSystem = World::FindComponent<DialogueSystem>();
    // OnEnable skips this while `init` is false, so a picture that was enabled before its content
    // came registers here.
    if (dialogueSystem && IsActiveAndEnabled()) dialogueSystem->cGAnimationController = this;
    ConversationParser::Parse();
    init = true;
}

void CGAnimationController::OnEnable() {
    firstIdle = true;
    ready = false;
    stateIndex = -1;
    // One before the first line, since StepLine adds one before it looks: a start of 5 gives 4,
    // then 5.
    dialogueIndex = startIndex - 1;
    if (bgm) UIFunctions::ChangeMusic(bgm);
    if (init && dialogueSystem) dialogueSystem->cGAnimationController = this;
}

void CGAnimationController::OnDisable() {
    // Another picture may have registered since; its entry is left alone.
    if (dialogueSystem && dialogueSystem->cGAnimationController == Ref<CGAnimationController>(this))
        dialogueSystem->cGAnimationController = nullptr;
}

std::string CGAnimationController::ConversationName() const {
    return conversation ? conversation->Name() : "";
}

bool CGAnimationController::HasLine(int line) const {
    return conversation && line >= 0 && line < static_cast<int>(conversation->dialogues.size());
}

// A line without an actor is not one of these: the actor has to be there and be named "Empty".
bool CGAnimationController::SpokenByNobody(int line) const {
    if (!HasLine(line)) return false;
    const Ref<Actor>& speaker = conversation->dialogues[line]->talkingActor;
    return speaker && speaker->Name() == "Empty";
}

void CGAnimationController::NextDialogue() {
    if (!IsActiveAndEnabled()) return;
    // In a conversation the picture keeps to the line that the player is about to show, choices and skips included.
    if (dialogueSystem) dialogueIndex = dialogueSystem->NextIndex() - 1;
    StepLine();
}

void CGAnimationController::StepLine() {
    ++dialogueIndex;
    // A line spoken by nobody is passed without a new state, so the picture stays as it is for
    // that line.
    if (!HasLine(dialogueIndex) || SpokenByNobody(dialogueIndex)) return;
    NextState();
}

void CGAnimationController::NextState() {
    if (!IsActiveAndEnabled()) return;
    if (dialogueIndex < startIndex || SpokenByNobody(dialogueIndex)) StepLine();
    // A line past the conversation's last has no state.
    if (dialogueSystem && !HasLine(dialogueIndex)) return;
    ++stateIndex;
    if (stateIndex >= static_cast<int>(cGCallbacks.size())) {
        if (dialogueSystem) {
            // With a player the last state holds: of three states the index falls back from 3 to
            // 2, and neither sound nor parameter is repeated.
            stateIndex = static_cast<int>(cGCallbacks.size()) - 1;
            return;
        }
        stateIndex = -1;
        dialogueIndex = startIndex - 1;
        return NextState();
    }
    RefreshState();
}

void CGAnimationController::PrevState() {
    // The first state is as far back as it goes.
    if (stateIndex > 0) {
        --stateIndex;
        --dialogueIndex;
    }
    RefreshState();
}

void CGAnimationController::RefreshState() {
    // Before the first state the index is -1, so a PrevState at that point changes nothing.
    if (stateIndex < 0 || stateIndex >= static_cast<int>(cGCallbacks.size())) return;
    // Stays false until the clip raises "enterIdle" or "next".
    ready = false;
    const CGCallbacks& state = cGCallbacks[stateIndex];
    if (state.audioClip && audioSource) {
        audioSource->SetClip(state.audioClip);
        audioSource->Play();
    }
    if (animator && !state.paramSet.paramName.empty())
        ExtendedBehaviour::AnimatorSetParameter(*animator, state.paramSet.paramName, state.paramSet.paramValue);
}

void CGAnimationController::EnterIdle() {
    ready = true;
    // The exchange lowers the flag before the event is raised, so a handler that leads back here
    // does not raise it again.
    if (std::exchange(firstIdle, false)) onFirstIdle.Raise();
    if (dialogueSystem && dialogueSystem->choiceSystem) dialogueSystem->choiceSystem->Show();
}

void CGAnimationController::NextAnimation() {
    if (!IsActiveAndEnabled()) return;
    ready = true;
    if (dialogueSystem) return dialogueSystem->NextDialogue();
    StepLine();
}
