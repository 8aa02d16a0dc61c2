#pragma once

#include <memory>
#include <string>

#include "combat/stats/StatusType.h"
#include "platform/scene/Component.h"

class Animator;
class CharacterInfo;
class ExpressionController;
class Image;
class SkillStatus;
class StatusContainer;
class UltimateCutIn;
class Weapon;
class WeaponPickupController;
struct StatusContainerData;
struct WeaponData;

/// The player character's ultimate: a charge from 0 to 1 that weapon hits and pickups fill. Spent in full it freezes
/// the stage for the hero's cut-in and then runs her own ultimate, whose numbers are her row "ulti_c1" to "ulti_c5"
/// of "Weapon Data".
class UltimateTrigger final : public Component {
public:
    static void Describe(Type<UltimateTrigger>& type);

    float SkillCharge() const { return skillCharge; }
    /// A rise is scaled by `skillChargeMultiplier`; the charge stays within 0 and 1, and the gauge and the button show
    /// it.
    void SetSkillCharge(float value);

    /// The ultimate button's press. Only a full charge fires, and never while an ultimate runs, the hero is down,
    /// the stage is paused or over: then the press is ignored and the charge kept.
    void SkillActivate();
    /// The cut-in has ended: the stage moves again.
    void SkillCutInDone();
    /// Vovev's pot leaves her hands: it is set down in front of her and boils over after the row's `delay`.
    void SkillVovev();
    /// Whether a press would fire now.
    bool CanActivate() const;

    /// Every charge gain is multiplied by it; the `mpGain` stat raises and lowers it.
    float skillChargeMultiplier = 1;
    /// An ultimate is running.
    bool inUltiMode = false;
    /// The figure that Vuvoru's ultimate summons, while it stands.
    Ref<SceneObject> figureVuvoru;
    /// Filled by the charge.
    Ref<Image> skillChargeUI;
    /// Shown at activation; it ends itself.
    Ref<UltimateCutIn> skillCutIn;
    /// Shown only at full charge; its first child shows the hero's skill icon.
    Ref<SceneObject> skillButton;
    /// Tinted with the hero's colour.
    Ref<Image> skillRay;
    /// Zod's dynamite.
    Ref<Weapon> dinamytePref;
    /// Vuvoru's figure.
    Ref<SceneObject> skillVuvoru;
    /// Rado's fury: its first entry grants attack, its second movement speed.
    Ref<SkillStatus> radoUltimateSkillStatus;

private:
    void OnCreate() override;

    Ref<CharacterInfo> Character() const;
    /// The hero's level, and that level capped at 40.
    int Level() const;
    float Total(StatusType statusType) const;
    Routine SpeakSoon(Ref<CharacterInfo> character);
    /// The row of the running ultimate, kept in `weaponRef`; none when the tables lack it.
    std::shared_ptr<WeaponData> Row(const std::string& id);
    void EndUltimateAfter(float seconds);

    void Vovev();
    void Zod();
    void Vuvoru(int cappedLevel);
    void Rado(int cappedLevel);
    void Vazad(int cappedLevel);
    void FigureLands(Ref<SceneObject> figure, int cappedLevel);

    float skillCharge = 0;
    std::string cName;
    Ref<Animator> animator;
    Ref<ExpressionController> expression;
    Ref<WeaponPickupController> pickup;
    Ref<StatusContainer> statusContainer;
    std::shared_ptr<WeaponData> weaponRef;
    bool cutInShowing = false;
};
