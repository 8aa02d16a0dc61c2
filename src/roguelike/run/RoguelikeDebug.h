#pragma once

#include "platform/scene/Component.h"

class InputField;
class RoguelikeStatusWindow;

/// The testers' panel of the roguelike screen: levels, health, another hero, or a fresh run record. It shows, and its
/// buttons act, only for a tester.
class RoguelikeDebug final : public Component {
public:
    static void Describe(Type<RoguelikeDebug>& type);

    void AddLevelChar();
    void AddLevelWeapon();
    /// Any hero in any of her outfits, the first included.
    void RandomCharacter();
    /// The number typed, in points of health; nothing holds it within the bar.
    void AddHealth();
    /// Drops the whole run record, guild levels and best progress with it, and opens the screen again.
    void ResetSave();

    Ref<RoguelikeStatusWindow> roguelikeStatusWindow;
    Ref<InputField> inputField;

private:
    void OnEnable() override;
    int TypedInt() const;
    float TypedFloat() const;
    void Refresh() const;
};
