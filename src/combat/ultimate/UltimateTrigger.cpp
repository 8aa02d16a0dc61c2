/*
 * Charges the hero's ultimate and carries it out, with one method per hero chosen by name. A full
 * charge shows the button, whose click reaches SkillActivate: it stops time, empties the charge,
 * starts the hero's effect and plays the cut-in, whose `onDone` sets time going again.
 * `inUltiMode` bars another activation until the effect clears it. The numbers come from a
 * WeaponData row whose fields change meaning with the hero: `accuracy` is seconds for Zod but
 * health for Vuvoru's figure. Vovev and Vuvoru finish in animation callbacks that read the row
 * kept in `weaponRef`.
 */
#include "combat/ultimate/UltimateTrigger.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/widgets/AnimationHelper.h"
#include "app/widgets/ChildIcon.h"
#include "combat/faces/ExpressionController.h"
#include "combat/pickups/WeaponPickupController.h"
#include "combat/player/PlayerController.h"
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainer.h"
#include "combat/ultimate/UltimateCutIn.h"
#include "combat/ultimate/VazadBox.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/tables/SHVAsset.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/enemies/EnemyController.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"

REGISTER_TYPE(UltimateTrigger);

namespace {

// Caps the growth of Vuvoru, Rado and Vazad; Vovev and Zod work with the uncapped level.
constexpr int levelCap = 40;
constexpr float voiceDelay = 0.5f;
constexpr float zodFallbackSeconds = 6;
constexpr float figureAhead = 1.5f;
constexpr float figureSoundDelay = 0.1f;
constexpr float boxDelay = 0.001f;
/// Where Vovev sets her pot down, ahead of her, and how long that takes.
constexpr float potAhead = 1.3f;
constexpr float potSetDown = 0.3f;

// Holds enemies still by disabling their EnemyController and shows their question mark for as
// long. Bosses are passed over, whether the entity or its data marks them as such; a unit without
// an EnemyEntity counts as an ordinary enemy.
void StunEnemies(UltimateTrigger& owner, float seconds) {
    // Loops over a copy, so that a change to the list of units during the loop cannot invalidate
    // it.
    for (const Ref<Unit>& unit : std::vector(GameController::Units(Alliance::enemy))) {
        if (!unit) continue;
        const Ref<EnemyEntity> entity = unit->GetComponent<EnemyEntity>();
        if (entity && (entity->isBoss || entity->enemyData.boss)) continue;
        const Ref<EnemyController> controller = unit->GetComponent<EnemyController>();
        if (controller) controller->SetEnabled(false);
        const Ref<SceneObject> mark = unit->Self().Find("Question Mark");
        if (mark) {
            mark->SetActive(true);
            mark->SetRotation(Quat(1, 0, 0, 0));
        }
        // The enemy may be gone when the delay ends, so both references are checked again before
        // use.
        owner.Delay(seconds, [controller, mark] {
            if (controller) controller->SetEnabled(true);
            if (mark) mark->SetActive(false);
        });
    }
}

}  // namespace

void UltimateTrigger::Describe(Type<UltimateTrigger>& type) {
    type.Field("skillChargeUI", &UltimateTrigger::skillChargeUI);
    type.Field("skillCutIn", &UltimateTrigger::skillCutIn);
    type.Field("skillButton", &UltimateTrigger::skillButton);
    type.Field("skillRay", &UltimateTrigger::skillRay);
    type.Field("dinamytePref", &UltimateTrigger::dinamytePref);
    type.Field("skillVuvoru", &UltimateTrigger::skillVuvoru);
    type.Field("radoUltimateSkillStatus", &UltimateTrigger::radoUltimateSkillStatus);
    type.Action("SkillActivate", &UltimateTrigger::SkillActivate);
    type.Action("SkillCutInDone", &UltimateTrigger::SkillCutInDone);
    type.Action("SkillVovev", &UltimateTrigger::SkillVovev);
}

void UltimateTrigger::OnCreate() {
    // Passing the current charge changes nothing in it but brings the button, the ray and the fill
    // into line with it.
    SetSkillCharge(skillCharge);
    pickup = GetComponent<WeaponPickupController>();
    statusContainer = GetComponent<StatusContainer>();
    animator = Self().GetComponentInChildren<Animator>(Inactive::include);
    expression = Self().GetComponentInChildren<ExpressionController>(Inactive::include);
    const Ref<CharacterInfo> character = Character();
    if (character) cName = character->Name();
    if (skillButton) {
        if (const Ref<Button> button = skillButton->GetComponent<Button>())
            button->onClick.Subscribe(this, [this] { SkillActivate(); });
        if (character) ShowChildIcon(*skillButton, character->skillIcon);
    }
    if (skillChargeUI && character) ShowChildIcon(skillChargeUI->Self(), character->skillIcon);
    if (skillRay && character) skillRay->SetColor(character->color);
    if (skillCutIn) {
        skillCutIn->onDone.Subscribe(this, [this] { SkillCutInDone(); });
        // The title's text key is built from the lowercase name: "ultimate vovev" for Vovev.
        if (character) skillCutIn->Prepare(*character, LanguageController::GetText("ultimate " + Text::ToLower(cName)));
    }
    // Vovev's animator is there from the start, so her callback can be bound here. Vuvoru's
    // belongs to a figure that is spawned with each cast and is bound then.
    if (cName == "Vovev" && animator) {
        if (const Ref<AnimationHelper> helper = animator->GetComponent<AnimationHelper>())
            helper->listFunction["skillVovev"].Subscribe(this, [this] { SkillVovev(); });
    }
}

// A hero on trial takes precedence over the selected one.
Ref<CharacterInfo> UltimateTrigger::Character() const {
    return CharacterSelect::trialSelectedCharacter ? CharacterSelect::trialSelectedCharacter
                                                   : CharacterSelect::SelectedCharacter();
}

int UltimateTrigger::Level() const {
    return CharacterSelect::SelectedCharacterProgress().level;
}

// Without a container the bonus is 0, so the formulas fall back to the plain values of the row.
float UltimateTrigger::Total(StatusType statusType) const {
    return statusContainer ? statusContainer->data.GetTotalValue(statusType) : 0;
}

// The multiplier acts on the gain alone: from 0.4, a call with 0.6 and a multiplier of 1.5 gives
// 0.4 + 0.2 * 1.5 = 0.7. A lower value is taken as it is, so that 0 empties the charge whatever
// the multiplier. The clamp lets no surplus carry over to the next charge.
void UltimateTrigger::SetSkillCharge(float value) {
    if (value > skillCharge) value = skillCharge + (value - skillCharge) * skillChargeMultiplier;
    skillCharge = std::clamp(value, 0.0f, 1.0f);
    if (skillButton) skillButton->SetActive(skillCharge >= 1);
    if (skillRay) skillRay->Self().SetActive(skillCharge >= 1);
    if (skillChargeUI) skillChargeUI->SetFillAmount(skillCharge);
}

// A time scale of 0 also refuses, since the end of the cut-in sets the scale to 1 and would undo a
// stop made for another reason. A missing PlayerController or GameController does not prevent
// activation.
bool UltimateTrigger::CanActivate() const {
    if (skillCharge < 1 || inUltiMode || cutInShowing || Time::Scale() == 0) return false;
    const Ref<PlayerController> player = GetComponent<PlayerController>();
    if (player && !player->IsAlive()) return false;
    const Ref<GameController> controller = GameController::instance;
    return !controller || (!controller->IsWinShowing() && !controller->IsGameOverShowing());
}

void UltimateTrigger::SkillActivate() {
    if (!CanActivate()) return;
    GameController::SetTimeScale(0);
    cutInShowing = true;
    SetSkillCharge(0);
    QuestSystem::QuestProgress({"skill", Text::ToLower(cName)}, 1, true, false);
    const int level = Level();
    const int cappedLevel = std::min(level, levelCap);
    // Must be set before the hero's method runs, because that method clears it again when its data
    // is missing.
    inUltiMode = true;
    StartRoutine(SpeakSoon(Character()));
    if (cName == "Vovev") {
        Vovev();
    } else if (cName == "Zod") {
        Zod();
    } else if (cName == "Vuvoru") {
        Vuvoru(cappedLevel);
    } else if (cName == "Rado") {
        Rado(cappedLevel);
    } else if (cName == "Vazad") {
        Vazad(cappedLevel);
    }
    if (skillCutIn) {
        skillCutIn->Play();
    } else {
        // With no cut-in to raise `onDone`, time has to be set going here or the stage would stay
        // frozen.
        SkillCutInDone();
    }
}

void UltimateTrigger::SkillCutInDone() {
    cutInShowing = false;
    GameController::SetTimeScale(1);
}

// Waits in real time so that the voice can start while the stage is frozen. The character is taken
// by value, which keeps the reference valid across the wait.
Routine UltimateTrigger::SpeakSoon(Ref<CharacterInfo> character) {
    co_await Wait::RealSeconds(voiceDelay);
    const Ref<PlayerController> player = GetComponent<PlayerController>();
    if (player && character) player->Speak(character->ultimateVoice);
}

// Keeps the row in `weaponRef` because SkillVovev and FigureLands run later, from animation
// callbacks, and need it then. Each call replaces the row of the one before.
std::shared_ptr<WeaponData> UltimateTrigger::Row(const std::string& id) {
    weaponRef = SHVAsset::Main().GetFromSheet<WeaponData>(id);
    return weaponRef;
}

void UltimateTrigger::EndUltimateAfter(float seconds) {
    Delay(seconds, [this] { inUltiMode = false; });
}

// Starts the cooking: the weapon is put away, the pot is shown and the player loses control. After
// the cooking time the "cooking done" trigger is set; the throw itself is left to the `skillVovev`
// callback.
void UltimateTrigger::Vovev() {
    const std::shared_ptr<WeaponData> row = Row("ulti_c1");
    const Ref<PlayerController> player = GetComponent<PlayerController>();
    if (!row || !animator || !player) {
        MyLog::LogError("weapon data ulti vovev not found!");
        inUltiMode = false;
        return;
    }
    if (player->weaponController) player->weaponController->Deactivate();
    if (const Ref<SceneObject> pot = animator->Self().Find("pot")) pot->SetActive(true);
    animator->SetTrigger("cooking");
    player->SetControlable(false);
    // The bonus is in seconds and shortens the cooking: 3 with a bonus of 1 leaves 2, while a
    // bonus of 4 gives 0 rather than a negative delay.
    const float cooking = std::max(row->holdToShoot - Total(StatusType::vovevSkillCast), 0.0f);
    Delay(cooking, [this] {
        if (animator) animator->SetTrigger("cooking done");
    });
}

void UltimateTrigger::SkillVovev() {
    // The callback comes from an animation, so it first makes sure that the stored row is Vovev's
    // own.
    if (!weaponRef || weaponRef->id != "ulti_c1" || !animator) return;
    const Ref<SceneObject> pot = animator->Self().Find("pot");
    if (!pot) return;
    const WeaponData& row = *weaponRef;
    // A copy of the pot is thrown and the original merely hidden, so that it is there for the next
    // cast. The copy is spawned without a parent, hence the world scale set on it below.
    const Ref<SceneObject> thrown = Spawn(pot, pot->Position(), pot->Rotation());
    pot->SetActive(false);
    thrown->SetLocalScale(pot->WorldScale());
    thrown->GetOrAddComponent<SortingGroup>();
    inUltiMode = false;
    const Vec3 ground = Self().Position() + Self().Right() * potAhead;
    Tweens::Move(*thrown, {ground.x, 0, ground.z}, potSetDown).SetEase(Ease::outBounce);
    const Ref<Projectile> projectile = thrown->GetComponent<Projectile>();
    if (!projectile) return;
    const float level = static_cast<float>(Level());
    // Each level adds a tenth of the base damage, and the bonus multiplies the sum: 100 at level 5
    // is 150, and with a bonus of 0.2 it is 180.
    const float damage = (row.damage + row.damage / 10 * level) * (1 + Total(StatusType::vovevSkillDamage));
    const Ref<PlayerController> player = GetComponent<PlayerController>();
    projectile->Launch(0, projectile->Radius(), damage, player ? player->weaponController : nullptr);
    // The boil-over is marked on the ground for as long as it takes, so that the bears' doom can be seen coming.
    DecalWarning::CircleWarn({ground.x, 0, ground.z}, row.delay + potSetDown, Vec3(projectile->Radius()));
    // The pot may vanish before it boils over, so the explosion checks it again; the face changes
    // either way.
    Delay(row.delay, [this, projectile] {
        if (projectile) projectile->Explode(nullptr);
        if (expression) expression->ChangeExpression("attack lama");
    });
}

// Zod's ultimate is a weapon held for a limited time. Unlike the other heroes' methods it carries
// on without its row, using the fallback time. An `accuracy` of 8 with 2 seconds of bonus gives
// 10, for both the pickup and `inUltiMode`.
void UltimateTrigger::Zod() {
    const std::shared_ptr<WeaponData> row = Row("ulti_c2");
    float seconds = zodFallbackSeconds;
    if (row) {
        seconds = row->accuracy;
    } else {
        MyLog::LogError("weapon data ulti zod not found!");
    }
    seconds += Total(StatusType::ultimateDuration);
    if (pickup && dinamytePref) pickup->Pickup(dinamytePref, Level(), seconds, 999);
    EndUltimateAfter(seconds);
}

// Only sets the figure down ahead of the hero; health, blast and lifetime begin in FigureLands,
// once its animation reports "land". `inUltiMode` is therefore cleared from there, not from here.
void UltimateTrigger::Vuvoru(int cappedLevel) {
    const std::shared_ptr<WeaponData> row = Row("ulti_c3");
    if (!row || !skillVuvoru) {
        MyLog::LogError("weapon data ulti vuvoru not found!");
        inUltiMode = false;
        return;
    }
    const Vec3 at = Self().Position() + Self().Right() * figureAhead;
    const Ref<SceneObject> figure = Spawn(skillVuvoru, at, skillVuvoru->Rotation());
    Delay(figureSoundDelay, [figure] {
        if (!figure) return;
        if (const Ref<AudioSource> sound = figure->GetComponent<AudioSource>()) sound->Play();
    });
    if (const Ref<AnimationHelper> helper = figure->GetComponentInChildren<AnimationHelper>(Inactive::include)) {
        helper->listFunction["land"].Subscribe(this, [this, figure, cappedLevel] { FigureLands(figure, cappedLevel); });
    }
}

void UltimateTrigger::FigureLands(Ref<SceneObject> figure, int cappedLevel) {
    if (!figure || !weaponRef) return;
    const WeaponData& row = *weaponRef;
    const float level = static_cast<float>(cappedLevel);
    // The figure gets a Unit if it has none, borrows the player's damage texts and joins the
    // player's side.
    const Ref<Unit> unit = figure->GetOrAddComponent<Unit>();
    const Ref<PlayerController> player = GetComponent<PlayerController>();
    if (player && player->unit) {
        unit->damageTextPref = player->unit->damageTextPref;
        unit->critTextPref = player->unit->critTextPref;
    }
    if (GameController::instance) GameController::allianceUnits.At(Alliance::player).push_back(unit);
    // Health and blast damage both gain a tenth of their base per level: 200 becomes 600 at level
    // 20, and the cap of 40 limits them to five times the base.
    unit->SetMaxHealth(row.accuracy + row.accuracy * level / 10, true);
    if (const Ref<Projectile> blast = figure->GetComponentInChildren<Projectile>(Inactive::include)) {
        blast->Launch(0, row.radius, row.damage + row.damage * level / 10, player ? player->weaponController : nullptr);
        blast->Explode(nullptr);
        figureVuvoru = &blast->Self();
    }
    Delay(row.delay, [figure] {
        if (!figure) return;
        if (const Ref<SceneObject> crumble = figure->Find("Crumble")) {
            // The crumbling effect is detached first, since as a child it would be destroyed
            // together with the figure.
            crumble->SetParent(nullptr);
            crumble->SetActive(true);
        }
        figure->Destroy();
    });
    EndUltimateAfter(row.delay + Total(StatusType::ultimateDuration));
}

// Lends Rado a skill with two conditioned stats, attack and movement speed, and takes it back when
// the time is up. Both entries must exist, which the size check ensures before they are indexed.
void UltimateTrigger::Rado(int cappedLevel) {
    const std::shared_ptr<WeaponData> row = Row("ulti_c4");
    const Ref<SkillStatus> skill = radoUltimateSkillStatus;
    if (!row || !skill || skill->conditionedStat.size() < 2 || !statusContainer) {
        MyLog::LogError("weapon data ulti rado not found!");
        inUltiMode = false;
        return;
    }
    const float level = static_cast<float>(cappedLevel);
    // The values are replaced rather than added to, so repeated casts do not pile up. A `damage`
    // of 0.5 and a `range` of 0.01 at level 20 give an attack bonus of 0.7.
    skill->conditionedStat[0].data.statusValues = {
        std::make_shared<StatusValue>(StatusType::attack, row->damage + row->range * level)};
    skill->conditionedStat[1].data.statusValues = {
        std::make_shared<StatusValue>(StatusType::movementSpeed, row->radius + row->knockback * level)};
    StatusContainerData fury;
    fury.skillStatuses.push_back(skill);
    statusContainer->CombineStatusData(fury);
    const Ref<SceneObject> aura = Self().Find("Rado Aura");
    if (aura) aura->SetActive(true);
    if (expression) expression->ChangeExpression("yandere");
    // A `delay` of 5 and an `ammo` of 1 at level 10, with 2 seconds of bonus, last 5 + 10 + 2 = 17
    // seconds.
    const float seconds = row->delay + row->ammo * level + Total(StatusType::ultimateDuration);
    // `fury` is captured by value so that exactly what was combined above is taken out again,
    // although the local is long gone.
    Delay(seconds, [this, fury, aura] {
        if (statusContainer) statusContainer->SeperateStatusData(fury);
        if (aura) aura->SetActive(false);
        if (expression) expression->Reset("yandere");
        inUltiMode = false;
    });
}

// Hides Vazad in her box with a defense bonus and stuns the enemies. The stun and the box have
// separate lengths: the first grows with `range` and its own stat, the second with `ammo` and the
// general ultimate bonus.
void UltimateTrigger::Vazad(int cappedLevel) {
    const std::shared_ptr<WeaponData> row = Row("ulti_c5");
    const Ref<VazadBox> box = Self().GetComponentInChildren<VazadBox>(Inactive::include);
    if (!row || !box || !statusContainer) {
        MyLog::LogError("weapon data ulti vazad not found!");
        inUltiMode = false;
        return;
    }
    const float level = static_cast<float>(cappedLevel);
    // With a `damage` of 2, a `range` of 0.1, level 20 and no bonus, the enemies are held for 4
    // seconds.
    const float stun = row->damage + row->range * level + Total(StatusType::vazadStunDuration);
    StatusContainerData cover;
    cover.statusValues.push_back(
        std::make_shared<StatusValue>(StatusType::defense, row->radius + row->knockback * level));
    statusContainer->CombineStatusData(cover);
    const Ref<SceneObject> armature = Self().Find("Model/Armature");
    // The box keeps its list between casts, so the armature is added only if it is not yet there.
    if (armature && std::ranges::find(box->objsToDisable, armature) == box->objsToDisable.end())
        box->objsToDisable.push_back(armature);
    Delay(boxDelay, [this, box, stun] {
        if (box) box->Self().SetActive(true);
        StunEnemies(*this, stun);
    });
    const float seconds = row->delay + row->ammo * level + Total(StatusType::ultimateDuration);
    // Undoes the cast in one step: the box is hidden, the same `cover` that was combined is
    // removed, and another ultimate is allowed.
    Delay(seconds, [this, box, cover] {
        if (box) box->Self().SetActive(false);
        if (statusContainer) statusContainer->SeperateStatusData(cover);
        inUltiMode = false;
    });
}
