#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Image;
class Interactable;
class OnHoldUI;

/// The lodge's one interact button: a press uses the nearest object in reach, or begins holding it for the time that
/// the object asks, with a bar that fills.
class Interaction final : public Component {
public:
    static void Describe(Type<Interaction>& type);

    void Interact();
    void Hold();
    void Release();

    /// What the player touches now, in the order it came into reach.
    static const std::vector<Ref<Interactable>>& InRange() { return inRange; }
    static void AddInRange(Interactable& interactable);
    static void RemoveInRange(Interactable& interactable);
    /// After every change of `InRange`.
    static inline Event<> onInRangeChanged;

    float HoldDuration() const { return holdDuration; }
    bool Holding() const { return holding; }

private:
    void OnStart() override;
    void OnInRangeChanged();
    Ref<Interactable> Nearest() const;
    /// A hold keeps the player standing; every hold that took control gives it back once.
    static void SetControl(bool value);

    static inline std::vector<Ref<Interactable>> inRange;

    Ref<OnHoldUI> interactButton;
    Ref<Image> interactBarFore;
    float holdDuration = 0;
    Ref<Interactable> currentInteractable;
    bool disableWhenNone = true;
    bool holding = false;
};
