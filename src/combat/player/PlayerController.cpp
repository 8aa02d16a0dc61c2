/*
 * Runs the hero in a stage: builds her model and weapons, switches between the weapons, keeps her
 * maximum health in step with her statuses and ends the game on her death. OnCreate settles the
 * loadout, then the character, then the status sources; OnStart spawns the weapons, which need the
 * model, and starts the refresh loop. Weapon changes go through ChangeWeapon and one list, in
 * which the equipment's slots come first and lent copies follow. Control is a counter, not a
 * switch, so a call that takes it must be matched by one that returns it.
 */
#include "combat/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioPlayer.h"
#include "combat/camera/CameraShake.h"
#include "combat/movement/Movement.h"
#include "combat/pickups/WeaponPickupController.h"
#include "combat/player/ExpGameplay.h"
#include "combat/skills/ConditionedStats.h"
#include "combat/stats/StatusContainer.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponButton.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/tables/FormulaData.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/core/Text.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "progression/bond/BondLevel.h"
#include "progression/cards/LoadoutCard.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/characters/SkinChanger.h"
#include "progression/talents/TalentDetail.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"

REGISTER_TYPE(PlayerController);

namespace {

// Paths from the model down to the objects that hold a weapon; SpawnWeapon looks them up, so a
// character's model has to follow these names.
constexpr const char* leftHand = "Armature/Spine1/Spine2/Hand_L/Hand_L_2/Weapon_L";
constexpr const char* rightHand = "Armature/Spine1/Spine2/Hand_R/Hand_R_2/Weapon_R";
/// How long after a weapon is taken away the hero holds the next one.
constexpr float disableChangeDelay = 0.1f;
/// A change of weapon locks the next one for this long.
constexpr float changeLock = 0.2f;
constexpr float refreshInterval = 0.1f;
/// The running chapters of their own: the sack race, and the sprint that keeps the stage's music.
constexpr const char* sackRaceChapter = "Balap Karung";
constexpr const char* trailSprintChapter = "SP";
// The comparison is strict: a share of 0.24 is low, 0.25 is not.
constexpr float lowHealthShare = 0.25f;
// The red screen rises to this opacity in one half and fades out in the next, 0.2 s in all.
constexpr float flashAlpha = 0.2f;
constexpr float flashHalf = 0.1f;
/// The ammunition count sits this far above the lower rim of the button of the weapon in hand.
constexpr float ammoRimLift = 16;

// Types that are not listed go to the right hand.
bool HeldLeft(WeaponType type) {
    switch (type) {
        case WeaponType::melee:
        case WeaponType::handgun:
        case WeaponType::mine:
        case WeaponType::thrown: return true;
        default: return false;
    }
}

}  // namespace

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("bulletSpawnPoint", &PlayerController::bulletSpawnPoint);
    type.Field("weaponsPref", &PlayerController::weaponsPref);
    type.Field("overrideWeaponLevels", &PlayerController::overrideWeaponLevels);
    type.Field("weaponImages", &PlayerController::weaponImages);
    type.Field("gameplayUI", &PlayerController::gameplayUI);
    type.Field("redScreen", &PlayerController::redScreen);
    type.Field("voicePlayer", &PlayerController::voicePlayer);
    type.Field("walkInFrom", &PlayerController::walkInFrom);
    type.Field("walkInTo", &PlayerController::walkInTo);
    type.Action("WeaponRelease", &PlayerController::WeaponRelease);
    type.Action("RefreshStatus", &PlayerController::RefreshStatus);
    type.Action("PlusAmmo", &PlayerController::PlusAmmo);
}

void PlayerController::OnCreate() {
    // Set before the rest, so code called from here finds her through Instance() without a search
    // of the world.
    instance = this;
    // Stays hidden until WalkIn has brought her to her place.
    if (gameplayUI) gameplayUI->SetActive(false);
    collider = GetComponent<Collider>();
    movement = GetComponent<Movement>();
    ultimateTrigger = GetComponent<UltimateTrigger>();
    unit = GetComponent<Unit>();
    expGameplay = GetComponent<ExpGameplay>();
    bondLevel = GetComponent<BondLevel>();
    if (!voicePlayer) voicePlayer = Self().GetComponentInChildren<AudioPlayer>(Inactive::include);
    hitShake = Self().GetComponentInChildren<CameraShake>(Inactive::include);
    if (unit) {
        unit->die.Subscribe(this, [this] { Die(); });
        unit->onDamaged.Subscribe(this, [this] { OnDamaged(); });
    }
    animator = Self().GetComponentInChildren<Animator>(Inactive::include);
    if (GameController::instance && unit) GameController::allianceUnits.At(Alliance::player).push_back(unit);
    // Needs `movement`, found above, for its speed. It reads `animator` only after the walk, by
    // which time SetCharacter has replaced it.
    StartRoutine(WalkIn());
    ChooseLoadout();
    // Must follow ChooseLoadout, which may change the selected character for a tutorial.
    if (const Ref<CharacterInfo> character = CharacterSelect::SelectedCharacter()) SetCharacter(character->pref);
    // Has to come after SetCharacter, so that the walk shows on the new model; WalkIn sets the
    // value back to 0.
    if (animator) animator->SetFloat("speed", 1);
    weaponController = GetComponent<WeaponController>();
    if (weaponController) weaponController->spawnPoint = bulletSpawnPoint;
    statusContainer = GetComponent<StatusContainer>();
    // Reads the selected character's talents and fills the container found just above, so it can't
    // move further up.
    GatherStatSources();
    const StageData* stage = StageSpawner::stageData.get();
    if (stage && stage->stageType == StageType::running) SetUpRunning();
}

void PlayerController::SetUpRunning() {
    if (movement) movement->forceRun = true;
    // Deferred by a frame, so the controller, character and model are looked up when this runs and
    // not taken from the moment of the call.
    ExtendedBehaviour::WaitSeconds(*this, Wait::Frame(), [this] {
        const Ref<GameController> controller = GameController::instance;
        if (!controller) return;
        const std::string chapter = StageSpawner::GetChapter();
        if (chapter != trailSprintChapter && controller->musicRunning) controller->ChangeMusic(controller->musicRunning);
        const bool sackRace = chapter == sackRaceChapter;
        // Set either way, so the object is also hidden in the running chapters that don't use it.
        if (controller->beruangKarung) controller->beruangKarung->SetActive(sackRace);
        const Ref<CharacterInfo> character = CharacterSelect::SelectedCharacter();
        const Ref<SceneObject> model = Self().Find("Model");
        const Ref<SkinChanger> skins = model ? model->GetComponent<SkinChanger>() : nullptr;
        if (sackRace && character && skins) {
            // The id is built in lower case: a hero named "Vovev" looks for "gym_vovev".
            const std::string gym = "gym_" + Text::ToLower(character->Name());
            // Only a hero who has a gym outfit changes into it, and only then does her portrait change.
            if (std::ranges::any_of(skins->_skins, [&](const SceneObjectWithId& skin) { return skin.id == gym; })) {
                skins->ChangeSkin(gym);
                controller->ShowPortraitOf(gym);
            }
        }
        RefreshStatus();
    });
}

void PlayerController::ChooseLoadout() {
    if (StageSpawner::instance && StageSpawner::stageData) {
        const std::string& stage = StageSpawner::stageData->id;
        const auto play = [](const char* name) {
            if (const Ref<CharacterInfo> hero = DataStorage::instance->allCharacters.ValueOr(std::string(name)))
                CharacterSelect::SetSelectedCharacter(*hero);
        };
        if (stage == "Tutorial 1") {
            play("Vovev");
            // The slots are emptied, not removed, because InitWeapons hides a slot's button when
            // it meets an empty entry.
            if (weaponsPref.size() > 2) weaponsPref[1] = weaponsPref[2] = nullptr;
        } else if (stage == "Tutorial 2") {
            play("Zod");
            if (weaponsPref.size() > 2) weaponsPref[2] = nullptr;
        }
    }
    if (!DataStorage::instance) return;
    const DataStorage::WeaponSlots equipped = DataStorage::EquippedWeapons();
    // One equipped weapon is enough to replace the whole preset, empty slots included; with none,
    // the preset stays.
    if (std::ranges::any_of(equipped, [](const Ref<Weapon>& weapon) { return bool(weapon); }))
        weaponsPref.assign(equipped.begin(), equipped.end());
}

// Takes effect once; later calls, and calls without an object, change nothing. An object already
// in the scene is adopted as the model, while a template is spawned as a copy.
void PlayerController::SetCharacter(const Ref<SceneObject>& characterObj) {
    if (characterSet || !characterObj) return;
    characterSet = true;
    // The old animator goes with its object, so `animator` must not be used again until the last
    // line finds the new model's.
    if (const Ref<SceneObject> placeholder = animator ? Ref(animator->Self()) : nullptr) placeholder->Destroy();
    CharacterProgressSecure& record = CharacterSelect::SelectedCharacterProgress();
    if (expGameplay) {
        expGameplay->SetCharacter(record);
        expGameplay->onLevelUp.Subscribe(this, [this](int level) { OnLevelUp(level); });
    }
    if (bondLevel) bondLevel->SetCharacter(record);
    Ref<SceneObject> model = characterObj;
    if (!model->IsTemplate()) {
        model->SetParent(Self());
    } else {
        model = Spawn(characterObj, Self());
        model->SetSiblingIndex(0);
        model->SetLocalPosition(Vec3(0));
    }
    // SetUpRunning, InitWeapons and AddWeapon find the model by this name.
    model->SetName("Model");
    // A tilted camera that foreshortens upright things would squash her; one that keeps them upright needs no help.
    const Ref<Camera> camera = Camera::Main();
    if (camera && !camera->KeepsUpright()) {
        Vec3 scale = model->LocalScale();
        // The steeper the camera, the taller the model: a tilt of 30 multiplies its height by 1 +
        // 30 / 90, about 1.33.
        scale.y *= 1 + camera->Self().Angles().x / 90;
        model->SetLocalScale(scale);
    }
    model->SetLocalAngles(Vec3(0));
    animator = model->GetComponentInChildren<Animator>(Inactive::include);
}

// Adds to what the container already holds, in the order of her own talents, shared talents and
// cards. A talent without an effect is skipped.
void PlayerController::GatherStatSources() {
    if (!statusContainer) return;
    StatusContainerData& data = statusContainer->data;
    for (const auto& [id, level] : CharacterSelect::SelectedCharacterProgress().talentLevels) {
        if (const Ref<SkillStatus> skill = TalentDetail::GetTalentEffect(id)) data.skillStatuses.push_back(skill);
    }
    // A character on trial goes without the shared talents.
    if (!CharacterSelect::trialSelectedCharacter) {
        for (const Ref<SkillStatus>& skill : TalentDetail::GetSharedTalentEffects())
            data.skillStatuses.push_back(skill);
    }
    const StatusContainerData cards = LoadoutCard::GetCardStatusData();
    data.Combine(&cards);
}

void PlayerController::OnStart() {
    // The bond's buff goes in before the weapons and the loop below start refreshing the
    // container.
    if (bondLevel && statusContainer) statusContainer->CombineStatusData(bondLevel->GetBondBuff());
    InitWeapons();
    StartRoutine(RefreshLoop());
    if (const Ref<CharacterInfo> character = CharacterSelect::SelectedCharacter()) Speak(character->startVoice);
}

Routine PlayerController::WalkIn() {
    const Vec3 start = Self().Position();
    Self().SetPosition({walkInFrom, start.y, 0});
    const float speed = movement ? movement->speed : 1;
    // The time follows from the way and the speed: from -12 to -6 at a speed of 3 takes 2 s. The
    // floor of 0.01 avoids a division by zero.
    const float duration = std::abs(walkInTo - walkInFrom) / std::max(speed, 0.01f);
    Tweens::Move(Self(), Axis::x, walkInTo, duration).SetEase(Ease::linear);
    co_await Wait::Seconds(duration);
    if (animator) animator->SetFloat("speed", 0);
    // The controls and the stage timer wait for this point, so the walk costs no stage time.
    arrived = true;
    if (gameplayUI) gameplayUI->SetActive(true);
    if (GameController::instance) GameController::instance->StartTimer();
}

// The container is refreshed first, since RefreshStatus reads its totals, and the listeners come
// last, when both are up to date. The loop ends once the container is gone.
Routine PlayerController::RefreshLoop() {
    while (statusContainer) {
        statusContainer->RefreshData();
        RefreshStatus();
        onRefreshStatus.Raise();
        co_await Wait::Seconds(refreshInterval);
    }
}

// Rebuilds the list with one entry for each entry of `weaponsPref`, so that a weapon's index is
// also its slot and the index of its image. Weapons from an earlier call are destroyed first, or
// they would stay on the model.
void PlayerController::InitWeapons() {
    for (const Ref<Weapon>& weapon : weapons) {
        if (weapon) weapon->Self().Destroy();
    }
    weapons.clear();
    const Ref<SceneObject> model = Self().Find("Model");
    if (!weaponController || !model) return;
    for (size_t slot = 0; slot < weaponsPref.size(); ++slot) {
        if (!weaponsPref[slot]) {
            // The empty entry keeps the numbering: of {A, empty, B}, B remains at index 2.
            weapons.emplace_back();
            ShowSlotButton(slot, false);
            continue;
        }
        const Ref<Weapon> weapon = AddWeapon(weaponsPref[slot]);
        // Replaces the level that SpawnWeapon copied from the source; slots beyond the list of
        // overrides keep that one.
        if (slot < overrideWeaponLevels.size()) weapon->SetLevel(overrideWeaponLevels[slot]);
        weapon->RefreshData();
        // Each weapon starts hidden, and ChangeWeapon shows the one she holds.
        weapon->Self().SetActive(false);
        if (slot < weaponImages.size() && weaponImages[slot]) weaponImages[slot]->SetSprite(weapon->Icon());
    }
    const auto first = std::ranges::find_if(weapons, [](const Ref<Weapon>& weapon) { return bool(weapon); });
    if (first != weapons.end()) ChangeWeapon(static_cast<int>(first - weapons.begin()), false);
}

// Appends, so the new copy has the last index, and fills it up. Choosing it, showing it and
// setting another level are left to the caller. `weaponToAdd` must not be null, as its data
// decides the hand.
Ref<Weapon> PlayerController::AddWeapon(const Ref<Weapon>& weaponToAdd) {
    const Ref<Weapon> weapon = SpawnWeapon(weaponToAdd, Self().At("Model"));
    weapons.push_back(weapon);
    weapon->weaponController = weaponController;
    weapon->SetAmmo(weapon->MaxAmmo());
    return weapon;
}

void PlayerController::ShowSlotButton(size_t slot, bool shown) {
    if (slot >= weaponImages.size() || !weaponImages[slot]) return;
    if (const Ref<SceneObject> button = weaponImages[slot]->Self().Parent()) button->SetActive(shown);
}

// From 1, two calls with false give -1. The first true after that makes 0, which still counts as
// no control here, and the second makes 1.
void PlayerController::SetControlable(bool value) {
    controlable += value ? 1 : -1;
    if (controlable <= 0) {
        WeaponRelease();
        return;
    }
    // With control back, a button that is still held acts at once: ChangeWeapon presses the
    // trigger if its weapon is in hand and switches to it otherwise.
    for (size_t slot = 0; slot < weaponImages.size(); ++slot) {
        if (!weaponImages[slot]) continue;
        const Ref<SceneObject> button = weaponImages[slot]->Self().Parent();
        const Ref<WeaponButton> weaponButton = button ? button->GetComponent<WeaponButton>() : nullptr;
        if (weaponButton && weaponButton->IsHeld()) ChangeWeapon(static_cast<int>(slot), false);
    }
    // A picked-up weapon's button, held through a dash, fires on as a slot's does.
    const Ref<WeaponPickupController> pickup = GetComponent<WeaponPickupController>();
    if (pickup && pickup->PickedWeapon() && pickup->singleButton && pickup->singleButton->IsHeld())
        ChangeWeapon(pickup->PickedWeapon(), false);
}

void PlayerController::Speak(const Ref<AudioClipSO>& line) const {
    if (voicePlayer && line) voicePlayer->Play(line);
}

void PlayerController::WeaponRelease() {
    if (weaponController) weaponController->Press(false);
}

// Puts the weapon at an index in her hand, or presses the trigger if she holds it already. `force`
// overrides the control check and the lock, and leaves out the buffs for changing weapons. An
// index outside the list or an empty slot does nothing.
void PlayerController::ChangeWeapon(int weaponIndex, bool force) {
    if (!Controlable() && !force) return;
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(weapons.size()) || !weapons[weaponIndex]) return;
    if (!weaponController) return;
    const Ref<Weapon> chosen = weapons[weaponIndex];
    // Tested before the lock, so a recent change does not hold up firing the weapon in hand.
    if (weaponController->weapon == chosen) {
        weaponController->Press(true);
        return;
    }
    // After a change at 10 s, unforced ones are turned down until 10.2 s has passed.
    if (!force && Time::Now() - lastChange <= changeLock) return;
    // Released before the swap, while the old weapon is still the controller's.
    WeaponRelease();
    weaponController->weapon = chosen;
    weaponController->Activate();
    RefreshStatus();
    int shown = weaponIndex;
    // Shows one weapon and hides the others. If the controller has lost its weapon by now, the
    // first one present in the list takes its place.
    for (size_t slot = 0; slot < weapons.size(); ++slot) {
        if (!weapons[slot]) continue;
        if (!weaponController->weapon) {
            weaponController->weapon = weapons[slot];
            shown = static_cast<int>(slot);
        }
        weapons[slot]->Self().SetActive(static_cast<int>(slot) == shown);
    }
    statusContainer->RefreshData();
    if (!force) statusContainer->data.TriggerBuff(SkillTriggerType::changeWeapon, nullptr, 0);
    lastChange = Time::Now();
    // Takes `shown`, because the loop may have settled on another weapon than the one asked for.
    PlaceAmmoText(shown);
}

// A slot's button is the parent of its image. The result is null when the index belongs neither to
// such a slot nor to the single button.
Ref<SceneObject> PlayerController::SlotButton(int weaponIndex) const {
    if (weaponIndex >= 0 && weaponIndex < static_cast<int>(weaponImages.size()) && weaponImages[weaponIndex])
        return weaponImages[weaponIndex]->Self().Parent();
    // A picked-up weapon lies beyond the slots and has the one button that stands in for them.
    const Ref<WeaponPickupController> pickup = GetComponent<WeaponPickupController>();
    if (pickup && pickup->singleButton && pickup->singleButton->weaponIndex == weaponIndex)
        return &pickup->singleButton->Self();
    return nullptr;
}

// Works in the coordinates of the label's parent, since the button may hang elsewhere in the
// interface. Without a label, a button or their rectangles, the text stays where it is.
void PlayerController::PlaceAmmoText(int weaponIndex) {
    const Ref<Label> label = weaponController ? weaponController->ammoText : nullptr;
    const Ref<SceneObject> button = SlotButton(weaponIndex);
    if (!label || !button || !label->Self().Parent()) return;
    const Ref<RectTransform> labelRect = label->GetComponent<RectTransform>();
    const Ref<RectTransform> buttonRect = button->GetComponent<RectTransform>();
    const Ref<RectTransform> area = labelRect ? labelRect->ParentRect() : nullptr;
    if (!buttonRect || !area) return;
    // On the button's lower rim, so that the count reads as that weapon's, and whole inside the controls.
    const Rect target = buttonRect->RectIn(area->Self());
    const Rect bounds = area->LocalRect();
    const Vec2 half = labelRect->Size() * 0.5f;
    // The middle is what gets clamped, but the position set at the end is the pivot's, so this is
    // the way from one to the other. On a label 80 wide with its pivot at the left edge it is (0 -
    // 0.5) * 80 = -40.
    const Vec2 pivotShift = (labelRect->Pivot() - Vec2(0.5f)) * labelRect->Size();
    Vec2 middle{target.Center().x, target.min.y + ammoRimLift};
    // std::clamp needs a lower limit that is not above the upper one, which a label wider than the
    // area would break. For an area from 0 to 60 and a half width of 40 the limits become 40 and
    // max(40, 20) = 40.
    middle.x = std::clamp(middle.x, bounds.min.x + half.x, std::max(bounds.min.x + half.x, bounds.max.x - half.x));
    middle.y = std::clamp(middle.y, bounds.min.y + half.y, std::max(bounds.min.y + half.y, bounds.max.y - half.y));
    const Vec3 position = label->Self().LocalPosition();
    label->Self().SetLocalPosition({middle + pivotShift, position.z});
}

void PlayerController::ChangeWeapon(const Ref<Weapon>& weapon, bool force) {
    const auto found = std::ranges::find(weapons, weapon);
    // The null check matters, since a null weapon would match an empty slot in the list.
    if (weapon && found != weapons.end()) ChangeWeapon(static_cast<int>(found - weapons.begin()), force);
}

void PlayerController::OnDestroy() {
    // Another player may have registered in the meantime, and that entry must survive this one's
    // end.
    if (instance.Get() == this) instance = nullptr;
}

bool PlayerController::IsAlive() const {
    return unit && unit->Health() > 0;
}

Ref<PlayerController> PlayerController::Instance() {
    // Covers calls made while no instance is registered; the result is still null when the world
    // holds no player.
    if (!instance) instance = World::FindComponent<PlayerController>();
    return instance;
}

Ref<Weapon> PlayerController::SpawnWeapon(const Ref<Weapon>& weaponPref, SceneObject& characterObj) {
    SceneObject& hand = characterObj.At(HeldLeft(weaponPref->weaponData->weaponType) ? leftHand : rightHand);
    const Ref<Weapon> weapon = Spawn(weaponPref, hand);
    // The copy starts at the level its source has now, which callers may then replace.
    weapon->SetLevel(weaponPref->Level());
    return weapon;
}

// Takes one of the equipment's weapons away for good and passes to another slot; null stands for
// the weapon in hand.
void PlayerController::DisableWeapon(Ref<Weapon> weapon) {
    if (!weapon && weaponController) weapon = weaponController->weapon;
    if (!weapon) return;
    // Only the equipment's slots are taken away; a picked-up copy beyond them ends as its pickup does.
    const auto slots = weapons.begin() + static_cast<std::ptrdiff_t>(std::min(weapons.size(), weaponsPref.size()));
    // The search stops at the end of the slots: with 3 slots and 1 lent copy, only the first 3 of
    // 4 entries are looked at.
    const auto slot = std::find(weapons.begin(), slots, weapon);
    if (slot == slots) {
        const Ref<WeaponPickupController> pickup = GetComponent<WeaponPickupController>();
        if (pickup && pickup->PickedWeapon() == weapon) pickup->ChangeBack();
        return;
    }
    const auto next =
        std::find_if(weapons.begin(), slots, [&](const Ref<Weapon>& other) { return other && other != weapon; });
    // Her last remaining weapon is not taken away.
    if (next == slots) return;
    WeaponRelease();
    // The controller lets go of the weapon before its object is destroyed below.
    if (weaponController && weaponController->weapon == weapon) weaponController->Deactivate();
    const int nextSlot = static_cast<int>(next - weapons.begin());
    // The entry of the destroyed weapon is not erased, so the index still fits after the delay.
    // Forced, so that a loss of control meanwhile does not block the change.
    Delay(disableChangeDelay, [this, nextSlot] { ChangeWeapon(nextSlot, true); });
    ShowSlotButton(static_cast<size_t>(slot - weapons.begin()), false);
    weapon->Self().Destroy();
    ++disabledWeaponCount;
}

// Each weapon, lent copies included, gains a share of its own maximum, raised by the bonus: 30 *
// 0.25 * (1 + 0.2) = 9 rounds. Fractions are rounded, so without the bonus 7.5 becomes 8.
void PlayerController::PlusAmmo(float percentage) {
    const float gain = statusContainer ? statusContainer->data.GetTotalValue(StatusType::ammoGain) : 0;
    for (const Ref<Weapon>& weapon : weapons) {
        if (!weapon) continue;
        const double added = std::nearbyint(weapon->MaxAmmo() * percentage * (1 + gain));
        weapon->SetAmmo(weapon->Ammo() + static_cast<int>(added));
    }
    // Called once, after the counts of all weapons have changed.
    if (weaponController) weaponController->RefreshAmmo();
}

// The level's base is raised by the percentage bonus, and the flat bonus is added afterwards,
// unmultiplied: 1000 * (1 + 0.2) + 50 = 1250. Does nothing until the unit, the experience and the
// container are all there.
void PlayerController::RefreshStatus() {
    if (!unit || !expGameplay || !statusContainer) return;
    const StatusContainerData& data = statusContainer->data;
    const double base = FormulaData::GetFormulaValue("hpCharacter", static_cast<float>(expGameplay->UsedLevel()));
    const float maximum =
        static_cast<float>(base) * (1 + data.GetTotalValue(StatusType::hp)) + data.GetTotalValue(StatusType::hpConst);
    unit->SetMaxHealth(maximum, false, false);
}

void PlayerController::OnLevelUp(int levelIndex) {
    // A hero at zero health is left as she is, whatever level she reaches.
    if (!unit || unit->Health() <= 0) return;
    const float hp = statusContainer ? statusContainer->data.GetTotalValue(StatusType::hp) : 0;
    const double base = FormulaData::GetFormulaValue("hpCharacter", static_cast<float>(levelIndex));
    // Passes true where RefreshStatus passes false, so the two calls are not interchangeable.
    unit->SetMaxHealth(static_cast<float>(base) * (1 + hp), true, false);
}

void PlayerController::OnDamaged() {
    const bool low = unit && unit->GetHealthPercent() < lowHealthShare;
    if (const Ref<CharacterInfo> character = CharacterSelect::SelectedCharacter())
        Speak(low ? character->lowHealth : character->damagedVoice);
    FlashRed();
    if (hitShake) hitShake->Shake();
}

void PlayerController::FlashRed() {
    if (!redScreen) return;
    // A new hit cuts off the flash in progress, so that two fades don't work on the same opacity.
    Tween::KillAll(redScreen);
    // The handler keeps its own reference and checks it, because the screen may be gone when the
    // first half ends.
    Tweens::Fade(*redScreen, flashAlpha, flashHalf).OnComplete([screen = redScreen] {
        if (screen) Tweens::Fade(*screen, 0, flashHalf);
    });
}

void PlayerController::Die() {
    // Her weapon, unit and movement are switched off before GameOver is called, so they are
    // already disabled when it runs.
    if (weaponController) weaponController->SetEnabled(false);
    if (unit) unit->SetEnabled(false);
    if (movement) movement->SetEnabled(false);
    SetEnabled(false);
    if (animator) animator->SetBool("die", true);
    // Takes one step off the control counter and, if none is left, releases the trigger.
    SetControlable(false);
    if (GameController::instance) GameController::instance->GameOver();
    if (const Ref<SceneObject> aura = Self().Find("Rado Aura")) aura->SetActive(false);
}
