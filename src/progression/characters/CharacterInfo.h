#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "progression/characters/SkinPortrait.h"

class CookingSkillSO;
class AudioClipSO;
class Item;
class SceneObject;
class Sprite;

/// Everything about a hero that is not progress. The asset's name is hers.
class CharacterInfo final : public DataAsset {
public:
    static void Describe(Type<CharacterInfo>& type);

    /// Hands a skin's still portrait, or else the default one, to `result` once it is loaded, if `owner` still lives.
    /// Without `skinName` or `swap` her saved ones count. Gives the skin's entry, or null.
    const SkinPortrait* GetPortrait(Ref<Object> owner, std::function<void(Ref<Sprite>)> result,
                                    const std::string& skinName = "", std::optional<bool> swap = {}) const;
    /// The same with the animated portrait, a `SceneObject`; when there is none, `result` gets the still `Sprite`.
    const SkinPortrait* GetPortraitTemplate(Ref<Object> owner, std::function<void(Ref<Object>)> result,
                                            const std::string& skinName = "", std::optional<bool> swap = {}) const;

    /// That of the skin that she wears, or none.
    Ref<Sprite> ExpressionMask() const;
    Ref<Sprite> GetExpressionMask(const std::string& maskName) const { return _expressionMasks.ValueOr(maskName); }
    DateTime BirthdayDate() const { return birthdayDate; }

    /// One entry a skin, by its id.
    std::vector<SkinPortrait> _skins;
    /// The alternate art, for a hero whose sprite swap is on.
    std::vector<SkinPortrait> _extraSkins;
    /// When a skin has no portrait, or its portrait fails to load.
    Ref<Sprite> _portrait;
    /// By skin id or by the mask's name.
    OrderedMap<std::string, Ref<Sprite>> _expressionMasks;
    /// Her kitchen skill.
    Ref<CookingSkillSO> cookingSkill;

    Ref<Sprite> gameplayIcon;
    Ref<Sprite> bigIcon;
    Ref<Sprite> menuIcon;
    /// Her favourite gift.
    Ref<Sprite> favIcon;
    Ref<Sprite> skillIcon;
    /// What a duplicate of her turns into, and what her talents cost.
    Ref<Item> upgradeMaterial;
    /// Tints her ultimate.
    Color color;
    /// Her model.
    Ref<SceneObject> pref;
    /// The template of her talent tree, or none.
    Ref<SceneObject> talentTree;

    // Her voice lines in a stage, spoken by the player character's voice player.
    Ref<AudioClipSO> startVoice;
    Ref<AudioClipSO> ultimateVoice;
    Ref<AudioClipSO> dodgeVoice;
    /// While her health is at or above a quarter.
    Ref<AudioClipSO> damagedVoice;
    Ref<AudioClipSO> pickUpItemVoice;
    Ref<AudioClipSO> highComboVoice;
    /// Damaged below a quarter of her health.
    Ref<AudioClipSO> lowHealth;
    Ref<AudioClipSO> loseVoice;
    Ref<AudioClipSO> victoryVoice;

private:
    const SkinPortrait* FindSkin(std::string skinName, std::optional<bool> swap) const;
    void LoadStill(const SkinPortrait* skin, Ref<Object> owner, std::function<void(Ref<Sprite>)> result) const;

    DateTime birthdayDate;
};
