#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "progression/characters/SkinPortrait.h"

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
    Ref<Sprite> GetExpressionMask(const std::string& maskName) const { return expressionMasks.ValueOr(maskName); }
    DateTime BirthdayDate() const { return birthdayDate; }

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

private:
    const SkinPortrait* FindSkin(std::string skinName, std::optional<bool> swap) const;
    void LoadStill(const SkinPortrait* skin, Ref<Object> owner, std::function<void(Ref<Sprite>)> result) const;

    std::vector<SkinPortrait> skins;
    /// The alternate art.
    std::vector<SkinPortrait> extraSkins;
    Ref<Sprite> portrait;
    OrderedMap<std::string, Ref<Sprite>> expressionMasks;
    DateTime birthdayDate;
};
