#pragma once

#include "platform/scene/Component.h"

/// Fades or switches off an element with all that it holds. Nested groups multiply.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Whether the controls inside answer. They still keep touches from what lies behind.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When off, touches pass through as if nothing were there.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    /// What the groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksPointer = true;
    };
    static Effect EffectOn(Ref<SceneObject> object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};
