#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class AnimationHelper;
class Animator;
class AudioClip;
class AudioSource;
class Conversation;
class DialogueSystem;

/// The animator parameter that a state of an animated picture sets.
struct ParamSet {
    static void Describe(Type<ParamSet>& type);

    std::string paramName;
    std::string paramValue;
};

/// What entering a state of an animated picture does.
struct CGCallbacks {
    static void Describe(Type<CGCallbacks>& type);

    Ref<AudioClip> audioClip;
    ParamSet paramSet;
};

/// An animated full-screen picture whose states step with the lines of a conversation. Its clips say when it is ready
/// ("enterIdle") and when to move on by itself ("next"). Outside a conversation its states loop.
class CGAnimationController final : public Component {
public:
    static void Describe(Type<CGAnimationController>& type);

    /// Prepares the picture once its content is in place, and joins the conversation player of the scene.
    void OnCGLoaded();
    /// The player's advance: follows the player to the line it is about to show.
    void NextDialogue();
    void NextState();
    void PrevState();
    bool IsReady() const { return ready; }
    /// The name of the conversation that it belongs to; empty for none.
    std::string ConversationName() const;
    int StateIndex() const { return stateIndex; }

    /// Raised at the first idle after each activation.
    Event<> onFirstIdle;

private:
    void OnEnable() override;
    void OnDisable() override;

    void StepLine();
    void RefreshState();
    void EnterIdle();
    void NextAnimation();
    bool SpokenByNobody(int line) const;
    bool HasLine(int line) const;

    std::vector<CGCallbacks> cGCallbacks;
    Ref<Conversation> conversation;
    int startIndex = 0;
    Ref<AudioClip> bgm;

    Ref<Animator> animator;
    Ref<AnimationHelper> animationHelper;
    Ref<AudioSource> audioSource;
    Ref<DialogueSystem> dialogueSystem;
    int stateIndex = -1;
    int dialogueIndex = -1;
    bool firstIdle = true;
    bool ready = false;
    bool init = false;
};
