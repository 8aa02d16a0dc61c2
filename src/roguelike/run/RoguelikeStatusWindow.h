#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class CharacterInfo;
class ExpGameplay;
class Image;
class ItemSlotPref;
class Label;
class Random;
class RoguelikeMap;
class RoguelikeWeaponChoice;
class TemplatePreviewEquip;

/// Shows the run's character: her health, level, weapons, buffs and model. It also hands the run the weapons that
/// treasures, the shop and events give, into a free slot or through the discard choice.
class RoguelikeStatusWindow final : public Component {
public:
    static void Describe(Type<RoguelikeStatusWindow>& type);

    static inline Ref<RoguelikeStatusWindow> instance;

    /// Redraws from the run record; nothing while no run is under way.
    void Refresh();
    /// Refreshes the window of the screen, when there is one.
    static void RefreshShown();
    /// The run character's maximum health at her level.
    static float GetMaxHealth();
    /// Heals by a share of the maximum, or hurts with a negative one, never below 0.01 or above all of it.
    static void AddHealth(float healingPercent);
    /// A weapon that the run character does not carry, after up to 1001 draws. The shared source without `random`.
    static std::string RandomWeaponId(Random* random = nullptr);
    /// Into the first empty slot, or the discard choice when all three are taken. Run weapons never reach the
    /// inventory.
    static void GiveWeapon(const std::string& weaponId);
    /// The definition of the run character; none while no run is under way.
    static Ref<CharacterInfo> RunCharacter();
    /// The model of that hero in that skin, or in her first when she has no such skin.
    static Ref<SceneObject> SkinModel(const CharacterInfo& character, const std::string& skinId);

    Ref<ExpGameplay> expGameplay;
    Ref<Image> healthBar;
    Ref<Label> healthText;
    Ref<Image> iconCharacter;
    Ref<Label> nameText;
    std::vector<Ref<ItemSlotPref>> equippedWeaponsIcons;
    /// Its container holds the list of buffs.
    Ref<SceneObject> roguelikeBuffPref;
    Ref<TemplatePreviewEquip> showCharacter;
    Ref<RoguelikeWeaponChoice> weaponChoice;
    Ref<SceneObject> loadoutWindow;
    Ref<RoguelikeMap> roguelikeMap;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshBuffs();
};
