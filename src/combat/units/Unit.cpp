/*
 * Carries a change of health from its source to the screen and the listeners. AddHealth reduces it
 * by defense and hands the new total to SetHealthFull, which clamps it, pops up a number, runs the
 * damage or death branch and ends in Redraw. Redraw raises onHealthChanged, so on a death its
 * listeners are called after those of die. The death branch makes the drops through RandomDrop,
 * which also reads the player's stats.
 */
#include "combat/units/Unit.h"

#include <cmath>

#include "app/language/LanguageController.h"
#include "combat/faces/ExpressionController.h"
#include "combat/pickups/Pickable.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "data/utility/GlobalRandom.h"
#include "platform/animation/Animator.h"
#include "platform/core/Numbers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tween.h"
#include "platform/scene/Tweens.h"
#include "platform/text/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"

REGISTER_TYPE(Unit);
REGISTER_TYPE(UnitRef);

namespace {

constexpr float numberHeight = 3;
constexpr float numberRise = 5;
constexpr float numberSeconds = 1;
/// A number swells by this much of its size as it appears.
constexpr float numberPop = 0.6f;
constexpr float numberPopSeconds = 0.3f;
constexpr float dieEffectHeight = 1;
constexpr float dropHeight = 1.5f;
constexpr float dropPush = 1.5f;
/// Pity rolls of these pickups give one for certain once the misses add up to this.
constexpr float dropPity = 1.5f;

/// The stat that raises a plain pickup's chance, for those that have one.
std::optional<StatusType> DropBonus(const std::string& name) {
    if (name == "Medkit") return StatusType::dropMedkit;
    if (name == "Ammo") return StatusType::dropAmmo;
    return std::nullopt;
}

}  // namespace

void Unit::Describe(Type<Unit>& type) {
    type.Field("healthUI", &Unit::healthUI);
    type.Field("healthText", &Unit::healthText);
    type.Field("health", &Unit::health);
    type.Field("dieEffect", &Unit::dieEffect);
    type.Field("dropChances", &Unit::dropChances);
    type.Field("dropCount", &Unit::dropCount);
    type.Field("damageTextPref", &Unit::damageTextPref);
    type.Field("critTextPref", &Unit::critTextPref);
    type.Field("healTextPref", &Unit::healTextPref);
    type.Field("onDamaged", &Unit::onDamaged);
    type.Field("onHealthChanged", &Unit::onHealthChanged);
    type.Field("knockbackResist", &Unit::knockbackResist);
    type.Field("maxHealth", &Unit::maxHealth);
    type.Field("defense", &Unit::defense);
    type.Field("die", &Unit::die);
    type.Field("dropSpawnPoint", &Unit::dropSpawnPoint);
    type.Field("onRandomDrop", &Unit::onRandomDrop);
    type.Action("AddHealth", &Unit::AddHealth);
    type.Action("RestoreHealth", &Unit::RestoreHealth);
}

void UnitRef::Describe(Type<UnitRef>& type) {
    type.Field("unit", &UnitRef::unit);
}

void Unit::OnCreate() {
    if (maxHealth == 0) maxHealth = health;
    // Setting health to its own value shows no number and runs neither branch; it clamps to the
    // maximum and draws the bar and text.
    SetHealthFull(health);
    animator = Self().GetComponentInChildren<Animator>();
    if (animator) expressionController = animator->GetComponent<ExpressionController>();
    // Destroying the object is the default only when die has no listener at this point. It also
    // means that the listener check in the death branch passes for a unit nobody else has
    // subscribed to.
    if (!die.HasListeners()) die.Subscribe(this, [this] { Self().Destroy(); });
    statusEffectController = GetComponent<StatusEffectController>();
    statusContainer = GetComponent<StatusContainer>();
}

void Unit::OnStart() {
    if (!animator) {
        animator = Self().GetComponentInChildren<Animator>();
        if (animator) expressionController = animator->GetComponent<ExpressionController>();
    }
    if (!statusEffectController) statusEffectController = GetComponent<StatusEffectController>();
    if (!statusContainer) statusContainer = GetComponent<StatusContainer>();
}

void Unit::AddHealth(float value, std::string_view id, std::string_view modType) {
    // SetHealthFull takes no modifier, so the kind of hit reaches it through this field, which
    // must be set before the call.
    dmgType = modType;
    if (health <= 0) return;
    // A value of -10 with a defense of 0.2 becomes -8, and a heal of 10 becomes 8. The
    // calcHealthChange hook sees the reduced value and its result is final.
    float change = value - defense * value;
    if (calcHealthChange) change = calcHealthChange(change, id);
    SetHealthFull(health + change);
}

void Unit::SetHealthFull(float value) {
    const float old = health;
    if (maxHealth == 0) maxHealth = old;
    health = value < 0 ? 0 : std::min(value, maxHealth);
    // The number shows the change before clamping: 3 health set to -5 shows 8 and leaves 0, and 9
    // of 10 set to 14 shows a heal of 5 and leaves 10.
    const float shown = old - value;
    if (shown > 0) {
        PopUpDamage(dmgType == "critical" ? critTextPref : damageTextPref, shown);
        if (health != 0) {
            if (expressionController) expressionController->ChangeExpression("damaged");
            if (animator) animator->SetTrigger("damaged");
            onDamaged.Raise();
        } else {
            if (dieEffect) Spawn(dieEffect, Self().Position() + Vec3(0, dieEffectHeight, 0), Quat(1, 0, 0, 0));
            if (expressionController) expressionController->ChangeExpression("die");
            if (die.HasListeners()) {
                // The drops come before die is raised, because they need the unit's position and
                // drop point, and a listener of die may destroy the object.
                for (int pass = 0; pass < dropCount; ++pass) RandomDrop(false, false);
                die.Raise();
            }
        }
    } else if (shown < 0) {
        PopUpDamage(healTextPref, -shown);
    }
    Redraw();
}

void Unit::SetHealth(float val) {
    health = val;
    Redraw();
}

void Unit::SetMaxHealth(float x, bool fullHealth, bool relative) {
    const float oldMax = maxHealth;
    maxHealth = x;
    if (fullHealth) {
        // With health already at the new value, SetHealthFull finds no difference, so filling the
        // unit pops up no heal number.
        health = x;
        SetHealthFull(x);
    } else {
        // With `relative`, 50 of 100 becomes 100 of 200, and the difference of 50 shows as a heal.
        // Without it the health is kept and clamped to a smaller maximum: 80 under a new maximum
        // of 60 becomes 60 with no number.
        SetHealthFull(relative ? x / oldMax * health : health);
    }
}

void Unit::Redraw() {
    onHealthChanged.Raise();
    if (healthUI) healthUI->SetFillAmount(std::clamp(health / maxHealth, 0.0f, 1.0f));
    // Rounding up keeps a living unit from reading 0: a health of 0.3 shows as 1.
    if (healthText) healthText->SetText(fmt::format("{}/{}", CeilToInt(health), CeilToInt(maxHealth)));
}

void Unit::PopUpDamage(const Ref<SceneObject>& template_, float amount) {
    if (!template_) return;
    const Vec3 at = Self().Position();
    const Ref<SceneObject> number = Spawn(template_, at + Vec3(0, numberHeight, 0), template_->Rotation());
    const Ref<WorldText> text = number->GetComponentInChildren<WorldText>();
    if (text) text->SetText(LanguageController::Number(CeilToInt(amount)));
    // The offset is turned by the number's own rotation, which draws it one unit along its local
    // -z. The random height of up to 0.5 keeps quick hits from covering one another exactly.
    number->SetPosition(number->Position() +
                        number->Rotation() * Vec3(0, GlobalRandom::Generator().Range(0.0f, 0.5f), -1));
    Tweens::PunchScale(*number, Vec3(numberPop), numberPopSeconds, 4, 0.5f);
    // The rise ends at a height measured from the unit, not from the shifted start, and lasts as
    // long as the fade below.
    Tweens::Move(*number, Axis::y, at.y + numberRise, numberSeconds);
    if (text) {
        Tween::To(
            text, [text] { return text->GetColor(); }, [text](Color color) { text->SetColor(color); },
            Color{1, 1, 1, 0}, numberSeconds);
    }
}

// Each entry rolls on its own, so one pass can make several drops or none. Entries for medkits and
// ammo use the pity roll, which is kept under the pickup's name; the others use a plain random
// number.
void Unit::RandomDrop(bool bossPhase, bool) {
    const Ref<PlayerController> player = PlayerController::Instance();
    for (const DropChance& entry : dropChances) {
        if (!entry.drop) continue;
        const std::string& name = entry.drop->Name();
        const std::optional<StatusType> bonus = DropBonus(name);
        float chance = entry.chance;
        // The stat is a share added to the chance: 0.1 with a total of 0.5 gives 0.15.
        if (bonus && player && player->statusContainer)
            chance *= 1 + player->statusContainer->data.GetTotalValue(*bonus);
        const auto roll = static_cast<float>(bonus ? GlobalRandom::GuaranteeRandom(name, chance, dropPity)
                                                   : GlobalRandom::Generator().NextDouble());
        // High rolls win: a chance of 0.25 needs a roll of at least 0.75. In a boss phase the roll
        // is still made, but its result does not decide.
        const bool drops = bossPhase ? entry.itemID.empty() && name != "Coin" : 1 - chance <= roll;
        if (!drops) continue;
        if (bonus) GlobalRandom::ResetGuaranteeRandom({name});
        const float a = GlobalRandom::Generator().Value();
        const float b = GlobalRandom::Generator().Value();
        // An entry whose item is missing from the item table is passed over before anything is
        // spawned.
        if (!entry.itemID.empty() && !Inventory::AllItems().Contains(entry.itemID)) continue;
        const Vec3 at = dropSpawnPoint ? dropSpawnPoint->Position() : Self().Position();
        const Ref<SceneObject> dropped = Spawn(entry.drop, at, Quat(1, 0, 0, 0));
        if (!entry.itemID.empty()) {
            if (const Ref<Pickable> pickable = dropped->GetComponent<Pickable>()) pickable->itemID = entry.itemID;
        }
        // The height is fixed whatever the drop point's own height; only its x and z are kept.
        dropped->SetPosition({dropped->Position().x, dropHeight, dropped->Position().z});
        if (const Ref<Rigidbody> body = dropped->GetComponent<Rigidbody>())
            body->AddForce({dropPush * a, 0, dropPush * b}, ForceMode::impulse);
        onRandomDrop.Raise(dropped);
    }
}
