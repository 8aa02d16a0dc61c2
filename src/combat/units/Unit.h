#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "stages/enemies/DropChance.h"

class Animator;
class ExpressionController;
class Image;
class Label;
class StatusContainer;
class StatusEffectController;

/// The health of a fighter: the player character, an enemy, an ally, a boss part or a deployed object. A change of
/// health goes through defense and an optional last word, shows a floating number and raises the hooks of damage,
/// health change and death; a death makes the unit's drops.
class Unit final : public Component {
public:
    static void Describe(Type<Unit>& type);

    float Health() const { return health; }
    /// Clamps to 0 and the maximum, shows the difference as a number and runs the damage or death branch.
    void SetHealthFull(float value);
    /// Sets health as it is given, with no number, face or death.
    void SetHealth(float val);
    /// Damage (below 0) or healing from the source `id`, less `defense`; a dead unit takes none. A `modType` of
    /// "critical" shows the critical number.
    void AddHealth(float value, std::string_view id, std::string_view modType = {});
    /// With `fullHealth` the unit is filled; with `relative` it keeps its fraction of the old maximum.
    void SetMaxHealth(float x, bool fullHealth = false, bool relative = false);
    void RestoreHealth() { SetHealthFull(maxHealth); }
    float GetHealthPercent() const { return health / maxHealth; }
    float GetMaxHealth() const { return maxHealth; }
    /// One pass over the drops. A boss phase drops every plain pickup but coins whatever the rolls.
    void RandomDrop(bool bossPhase, bool force);
    /// A floating number over the unit.
    void PopUpDamage(const Ref<SceneObject>& template_, float amount);

    Ref<Image> healthUI;
    Ref<Label> healthText;
    Ref<SceneObject> dieEffect;
    std::vector<DropChance> dropChances;
    int dropCount = 1;
    Ref<SceneObject> damageTextPref;
    Ref<SceneObject> critTextPref;
    Ref<SceneObject> healTextPref;
    /// After a loss of health that leaves the unit alive.
    Event<> onDamaged;
    /// After every assignment of health.
    Event<> onHealthChanged;
    /// The fraction of knockback that the unit ignores.
    float knockbackResist = 0;
    /// The last word on a change after defense, given the change and its source. One at a time.
    std::function<float(float change, std::string_view id)> calcHealthChange;
    Ref<StatusEffectController> statusEffectController;
    Ref<StatusContainer> statusContainer;
    /// The fraction removed from every change, gains too. It has no cap here.
    float defense = 0;
    /// What death does; unless something else sets it, the unit's object is destroyed.
    Event<> die;
    /// Where the drops appear; the unit itself when unset.
    Ref<SceneObject> dropSpawnPoint;
    Ref<ExpressionController> expressionController;
    Ref<Animator> animator;
    /// The modifier of the last change.
    std::string dmgType;
    /// With each object that a drop pass makes.
    Event<Ref<SceneObject>> onRandomDrop;

private:
    void OnCreate() override;
    /// Finds the stat components that come after the unit on its object, and a model put on since.
    void OnStart() override;
    void Redraw();

    float health = 3;
    /// 0 until a maximum is set: the first assignment takes the health there is.
    float maxHealth = 0;
};

/// Sits on a separate collider of a fighter, such as a limb or a shield, and passes its hits to the fighter's unit.
class UnitRef final : public Component {
public:
    static void Describe(Type<UnitRef>& type);

    Ref<Unit> unit;
};
