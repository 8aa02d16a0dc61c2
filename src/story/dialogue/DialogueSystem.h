#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

class Animator;
class AudioClip;
class AudioSource;
class BacklogWindow;
class CameraShake;
class CanvasGroup;
class CGAnimationController;
class ChoiceSystem;
class Conversation;
class Font;
class Image;
class Label;
class RectTransform;
class Sprite;
class Transition;
struct ActorInDialogue;
struct Dialogue;

/// One portrait place of the conversation screen.
struct ActorUI {
    static void Describe(Type<ActorUI>& type);

    /// Also carries a canvas group and a transition.
    Ref<Image> portrait;
    /// Over the portrait; its first child shows the expression mask.
    Ref<Image> expression;
    /// The animated portrait placed here, or none.
    Ref<SceneObject> obj;
};

/// Plays every conversation, in the scene "Dialogue": a typed line at a tap, with portraits, script functions,
/// choices, a backlog and animated pictures.
class DialogueSystem final : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Type<DialogueSystem>& type);
    static void OnRun();

    /// Opens "Dialogue" and plays the parsed conversation of that name, which must exist. A `callback` replaces the
    /// stored one, which runs at the end of a conversation whose asset has no listeners of its own. `playback` replays
    /// a conversation: its end opens the main menu.
    static void PlayConversation(const std::string& conversationName, bool _playback = false, Callback callback = {});
    /// The parsed conversation of that name, or none; parses the sheet first once the large tables are there.
    static Ref<Conversation> FindConversation(const std::string& conversationName);

    /// A tap on the message: completes the typing line, or shows the next.
    void NextDialogue() { NextDialogue(1); }
    /// Moves that many lines on (or back), with what a `Skip` cell added.
    void NextDialogue(int indexPlus);
    /// A choice's button: completes a typing line and takes the jump.
    void Choose(int jump);
    /// Asks whether to skip to the end.
    void SkipScene();
    /// Runs script cells in order, after their delays; stops the run under way.
    void StartDialougeFunctions(std::vector<std::string> functionName, std::vector<float> functionDelay);
    /// Fills the portrait places for the line on screen.
    void RefreshSprites();

    // The operations that script cells call by name; each is described where the script table lists it.
    void ChangeMusic(const std::string& clipName);
    void PlaySfx(const std::string& clipName);
    void FlashBack(bool val);
    void PauseMusic();
    void ResumeMusic();
    void SetVolume(float volume, float duration);
    void Skip(int val) { skipCount = val; }
    void ChangeBG(const std::string& spriteName, bool fade);
    void ChangeCG(const std::string& spriteName, bool fade, float fadeDuration);
    void ChangeCGRun(const std::string& spriteName, bool fade, float fadeDuration, bool url);
    void ChangeCGCloud(const std::string& spriteName, bool fade, float fadeDuration);
    void SetAnimator(const std::string& path);
    void AnimatorSetParameter(const std::string& parmName, const std::string& parmVal);
    void SetPause(bool state) { pause = state; }
    void ShakeActor(int id, float duration, float strength, int vibrato, float randomness);
    void ShakeScreen(float duration, float strength, int vibrato, float randomness, bool snapping, bool fadeOut);
    void ShakeMessageBox(float duration, float strength, int vibrato, float randomness);
    void MoveActor(int id, float fromX, float targetX, float duration);
    void MoveActorY(int id, float fromY, float targetY, float duration);
    void PunchActor(int id, float dirX, float dirY, float duration, int vibrato, float elasticity);
    void Fade(float alpha, float duration, bool isScreen);
    void FadeInOut(float alpha, float duration, float delay, bool isScreen);
    void Wait(float duration, bool hideMessageBox);
    void HideMessageBox(bool hideMessageBox, float duration);
    void HideMessageBoxUI(bool hideMessageBox) { HideMessageBox(hideMessageBox, 0.5f); }
    void ChangeName(const std::string& tempName);
    void SetActiveEvent(const std::string& objName, bool state);
    void ForceSkin(const std::string& charName, const std::string& skinID);
    void ShowImage(const std::string& spriteName, float x, float y, float size, const std::string& id, bool withFrame);
    void HideImage(const std::string& id);
    void MoveCamera(float xPos, float yPos, float zoom, float duration);
    /// An authoring tidy-up: drops pictures and sounds listed twice.
    void RemoveDuplicate();

    /// Finds a picture by name: an on-demand one, or one of the lists. `onDone` gets none when there is no such one.
    void LoadSprite(const std::string& spriteName, std::function<void(Ref<Sprite>)> onDone);

    // What the companions of the player read and set.
    const Ref<Conversation>& Playing() const { return conversation; }
    int DialogueIndex() const { return dialogueIndex; }
    /// The line that the advance under way is about to show.
    int NextIndex() const { return nextIndex; }
    bool IsTyping() const;
    Ref<CGAnimationController> cGAnimationController;
    Ref<ChoiceSystem> choiceSystem;
    Ref<Label> nameText;

private:
    friend struct ScriptTable;

    void OnStart() override;
    void OnDestroy() override;

    void WarmUp();
    Routine Begin();
    Routine Typing(std::shared_ptr<Dialogue> line);
    Routine RunFunctions(std::vector<std::string> cells, std::vector<float> delays);
    void CallCell(const std::string& cell);
    void CompleteTyping();
    void TypingComplete();
    void ShowName(const std::string& name);
    void SkipToEnd();
    void Finish();
    void End();
    void SendEvent(const std::string& name) const;
    const Dialogue* CurrentLine() const;

    void SwapBackground(std::string spriteName, bool fade);
    Routine ShowCG(std::string spriteName, bool fade, float fadeDuration, bool url);
    /// Hides the portrait, its expression and its mask.
    static void ClearSlot(ActorUI& slot);
    void PortraitArrived(size_t slot, const ActorInDialogue& cast, Ref<Object> delivered, bool forcedSkin);
    void SlotLoaded(size_t slot);
    ActorUI& Slot(int id);
    void StartMove(int id, Tween tween);
    void CompleteMoves();
    /// Starts the loading screen's wait for one more picture, and keeps count, so that a scene that closes first
    /// lets the loading screen go.
    void AddPending();
    void DonePending();

    /// The conversation asked for, its kind and its caller's end.
    static inline Ref<Conversation> setConversation;
    static inline bool playback = false;
    static inline Callback onComplete;

    // The scene's parts.
    Ref<Conversation> conversation;
    float typingDelay = 0.2f;
    Ref<Label> messageText;
    Ref<Label> messageLabel;
    Ref<Transition> nextSign;
    Ref<CanvasGroup> UICanvas;
    Ref<CanvasGroup> messageBox;
    Ref<BacklogWindow> backlogWindow;
    Ref<SceneObject> debugWindow;
    std::vector<ActorUI> actorUIs;
    std::array<Ref<Image>, 2> backgroundImage;
    std::array<Ref<Image>, 2> cgImage;
    Ref<Image> cgCover;
    Ref<Image> fadeScreenImage;
    Ref<Image> fadeBackgroundImage;
    Ref<SceneObject> showImagePref;
    Ref<SceneObject> eventObjects;
    Ref<SceneObject> flashbackEffect;
    Ref<RectTransform> screenTransform;
    OrderedMap<std::string, Event<>> functionList;
    std::vector<Ref<Sprite>> _allImages;
    std::vector<Ref<Sprite>> popupImages;
    std::vector<Ref<AudioClip>> _allSounds;
    OrderedMap<std::string, AssetReference> allImagesRef;
    std::vector<AssetReference> _allImagesRef;

    // What a run keeps.
    int dialogueIndex = -1;
    int nextIndex = 0;
    int skipCount = 0;
    bool pause = false;
    /// Its end went for the main menu.
    bool leavesForMenu = false;
    bool dialogueHidden = false;
    bool nameSet = false;
    bool ended = false;
    RoutineHandle typing;
    RoutineHandle functions;
    Ref<Font> defFont;
    Ref<AudioSource> audioSource;
    float defaultVolume = 1;
    float lastPlayState = 0;
    bool pausingMusic = false;
    OrderedMap<std::string, Ref<Sprite>> allImages;
    OrderedMap<std::string, Ref<AudioClip>> allSounds;
    int bgIndex = -1;
    int cgIndex = -1;
    Ref<Sprite> cgSprite;
    /// Pictures from the image cache, which belong to whoever asked for them.
    std::vector<std::shared_ptr<Sprite>> keptSprites;
    bool cgLoading = false;
    std::vector<std::pair<std::string, Ref<SceneObject>>> shownImages;
    Ref<Animator> animatorToSet;
    Ref<CameraShake> cameraShake;
    Vec3 screenStartPos{0};
    OrderedMap<std::string, std::string> forceSkins;
    std::vector<Vec2> defaultActorsPos;
    std::vector<Tween> moveTweeners;
    std::vector<bool> slotLoaded;
    std::array<Tween, 2> fades;
    int pendingLoads = 0;
};
