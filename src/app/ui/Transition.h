#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

class CanvasGroup;
class Image;
class RectTransform;

/// Shows and hides a window or any other element by tweening between the look that its template gives it and a hidden
/// look. `StartTransition()` opens and `OutTransition(false)` closes.
class Transition final : public Component {
public:
    static void Describe(Type<Transition>& type);
    /// Plays the element's show, or just activates it when it has no transition.
    static void Show(SceneObject& element);
    /// Plays the element's hide, or just deactivates it when it has no transition.
    static void Hide(SceneObject& element);
    /// Activates the element and plays its own show, leaving its descendants' transitions alone.
    static void ShowAlone(SceneObject& element);
    /// Plays the element's own hide, leaving its descendants' alone, or deactivates it when it has no transition. With
    /// `stayActive` only its look goes.
    static void HideAlone(SceneObject& element, bool stayActive = false);

    /// Shows the element, and with `isParent` plays the transitions of its active descendants too.
    void StartTransition(bool isParent);
    void StartTransition() { StartTransition(true); }
    /// Hides the element and its descendants, and lets touches through at once. With `activate` it stays active.
    void OutTransition(bool activate);
    void OutTransition(bool activate, bool isParent);
    void OutTrainsitionParentOnly(bool activate) { OutTransition(activate, false); }
    /// Puts the element into its hidden look.
    void Init();

    float Duration() const { return duration; }
    void SetDelay(float seconds) { delay = seconds; }
    /// For a transition added by code, before its element is first shown.
    void SetFromScale(Vec3 value) { fromScale = value; }

    /// A show begins to move.
    Event<> onStart;
    /// A show or a hide has ended.
    Event<> onComplete;

private:
    /// All that a transition changes.
    struct Look {
        float alpha = 1;
        Vec3 position{0};
        Vec3 rotation{0};
        Vec3 scale{1};
    };

    void OnStart() override { SetUp(); }
    void OnEnable() override;
    void OnLateUpdate() override { stackedDelay = 0; }

    void SetUp();
    Routine Play(bool isOut, bool activate);
    void TweenTo(const Look& look);
    void CompleteTweens();
    std::vector<Ref<Transition>> Descendants() const;
    bool Moves() const;
    bool Scales() const;
    Vec3 FlexiblePosition() const;
    void SetFlexiblePosition(Vec3 value);

    /// What the elements enabled in this frame have added up, so that they appear one after another.
    static inline float stackedDelay = 0;

    Ref<CanvasGroup> canvasGroup;
    /// Fades instead when there is no group.
    Ref<Image> image;
    float delay = 0;
    bool stackDelay = false;
    float duration = 0.3f;
    bool playOnCreate = true;
    float fromAlpha = 1;
    Vec3 fromRotation{0};
    /// An offset from the shown position or, with `useWorldPos`, the position itself.
    Vec3 fromPos{0};
    Vec3 fromScale{1};
    bool useWorldPos = false;
    /// Further legs after the first, in turns out and in; negative for no end.
    int loop = 0;
    bool realTime = true;
    Ease easeType = Ease::outQuad;

    Ref<RectTransform> rectTransform;
    Look shown;
    Look hidden;
    Tween tweenerPos;
    float useDelay = 0;
    int loopCount = 0;
    bool set = false;
};
