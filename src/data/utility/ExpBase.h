#pragma once

#include <utility>

#include "platform/scene/Component.h"

class Image;
class Label;

/// An experience bar: turns gained experience into levels up to a maximum, saves on a level-up and shows itself on
/// whichever of its fill images and texts it has, with a preview of experience about to be gained. Derived bars say
/// where the experience and the level are kept and what a level needs.
class ExpBase : public Component {
public:
    static void Describe(Type<ExpBase>& type);

    float Exp() const { return UsedExp(); }
    /// A new total. The gain is multiplied by `multiplier`; at the maximum level nothing changes.
    void SetExp(float value);
    /// Gains `x`, times `multiplier`.
    void ExpPlus(float x) { SetExp(UsedExp() + x); }
    void SetVisualExp(float exp);
    /// The level that the present experience and the preview would reach.
    int GetVisualLevel() const;
    /// Turns the experience into levels and redraws.
    void RefreshExp();

    virtual float UsedExp() const = 0;
    virtual void SetUsedExp(float value) = 0;
    /// What passing `level` takes.
    virtual float UsedExpNeeded(int level) const = 0;
    virtual int UsedLevel() const = 0;
    virtual void SetUsedLevel(int value) = 0;
    virtual int MaxLevel() const = 0;

    /// With the new level on a level-up, and with the present one when the bar starts.
    Event<int> onLevelUp;
    /// Gained through this bar, less what the maximum level cut off.
    float earnedExp = 0;
    float startPercentageExp = 0;
    int startLevel = 0;
    float multiplier = 1;
    bool addPrefix = true;
    bool addMaxLevel = false;
    /// The preview; 0 shows none.
    float visualExp = 0;

protected:
    void OnStart() override;

private:
    /// The level and the leftover that `exp` reaches from `level`.
    std::pair<int, float> SimulateExp(float exp, int level) const;
    void Redraw(int level);
    void CelebrateLevelUp();

    Ref<Image> expBar;
    Ref<Image> visualExpBar;
    Ref<Label> levelText;
    Ref<Label> levelRichText;
    Ref<SceneObject> levelUpEffect;
    Ref<SceneObject> levelUpText;
    Ref<Label> expText;
    Ref<Label> visualExpText;
};
