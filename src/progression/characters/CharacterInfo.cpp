/*
 * Holds a hero's fixed data and picks the portrait that fits her saved skin. FindSkin settles on
 * the skin's entry, and the entry's art is then loaded, falling back from the animated portrait to
 * the still one and from there to the default. The entry is returned at once, while the picture
 * comes through the callback, which may run before the call returns or later. The asset's name is
 * the key to her saved progress.
 */
#include "progression/characters/CharacterInfo.h"

#include "app/audio/AudioClipSO.h"
#include "data/hub/DataStorage.h"
#include "hub/kitchen/CookingSkillSO.h"
#include "platform/render/Sprite.h"
#include "progression/inventory/Item.h"

REGISTER_TYPE(CharacterInfo);

namespace {

// Null before any save is loaded as well as for a hero without progress, so callers need just one
// check.
const CharacterProgressSecure* SavedProgress(const std::string& name) {
    return DataStorage::currentData ? DataStorage::currentData->charactersProgress.Find(name) : nullptr;
}

// Gives a pointer into the vector itself, which the load callbacks hold on to; the skin lists must
// not be changed while a load is pending.
const SkinPortrait* Named(const std::vector<SkinPortrait>& skins, const std::string& name) {
    const auto found = std::ranges::find(skins, name, &SkinPortrait::name);
    return found == skins.end() ? nullptr : &*found;
}

}  // namespace

void CharacterInfo::Describe(Type<CharacterInfo>& type) {
    type.Field("gameplayIcon", &CharacterInfo::gameplayIcon);
    type.Field("bigIcon", &CharacterInfo::bigIcon);
    type.Field("menuIcon", &CharacterInfo::menuIcon);
    type.Field("_skins", &CharacterInfo::_skins);
    type.Field("_extraSkins", &CharacterInfo::_extraSkins);
    type.Field("_portrait", &CharacterInfo::_portrait);
    type.Field("_expressionMasks", &CharacterInfo::_expressionMasks);
    type.Field("cookingSkill", &CharacterInfo::cookingSkill);
    type.Field("birthdayDate", &CharacterInfo::birthdayDate);
    type.Field("favIcon", &CharacterInfo::favIcon);
    type.Field("upgradeMaterial", &CharacterInfo::upgradeMaterial);
    type.Field("talentTree", &CharacterInfo::talentTree);
    type.Field("color", &CharacterInfo::color);
    type.Field("skillIcon", &CharacterInfo::skillIcon);
    type.Field("pref", &CharacterInfo::pref);
    type.Field("startVoice", &CharacterInfo::startVoice);
    type.Field("ultimateVoice", &CharacterInfo::ultimateVoice);
    type.Field("dodgeVoice", &CharacterInfo::dodgeVoice);
    type.Field("damagedVoice", &CharacterInfo::damagedVoice);
    type.Field("pickUpItemVoice", &CharacterInfo::pickUpItemVoice);
    type.Field("highComboVoice", &CharacterInfo::highComboVoice);
    type.Field("lowHealth", &CharacterInfo::lowHealth);
    type.Field("loseVoice", &CharacterInfo::loseVoice);
    type.Field("victoryVoice", &CharacterInfo::victoryVoice);
}

const SkinPortrait* CharacterInfo::GetPortrait(Ref<Object> owner, std::function<void(Ref<Sprite>)> result,
                                               const std::string& skinName, std::optional<bool> swap) const {
    const SkinPortrait* skin = FindSkin(skinName, swap);
    LoadStill(skin, std::move(owner), std::move(result));
    return skin;
}

const SkinPortrait* CharacterInfo::GetPortraitTemplate(Ref<Object> owner, std::function<void(Ref<Object>)> result,
                                                       const std::string& skinName, std::optional<bool> swap) const {
    const SkinPortrait* skin = FindSkin(skinName, swap);
    // No entry or no animated art goes straight to the still portrait. The same callback fits,
    // because a Ref<Sprite> converts to a Ref<Object>.
    if (!skin || !skin->portraitTemplate) {
        LoadStill(skin, owner, result);
        return skin;
    }
    // Owner, callback and skin are captured by value, since the load can end after this function
    // has returned. This asset itself must live until then.
    skin->portraitTemplate.Load().Then([=, this](const AssetHandle& load) {
        // Checked before either outcome, so that a destroyed owner does not start the still load
        // either.
        if (owner.WasDestroyed()) return;
        if (load.Succeeded()) return result(load.Result());
        LoadStill(skin, owner, result);
    });
    return skin;
}

Ref<Sprite> CharacterInfo::ExpressionMask() const {
    const CharacterProgressSecure* progress = SavedProgress(Name());
    return progress ? GetExpressionMask(progress->currentSkin) : nullptr;
}

// A given name or swap wins over the saved one, each on its own.
const SkinPortrait* CharacterInfo::FindSkin(std::string skinName, std::optional<bool> swap) const {
    const CharacterProgressSecure* progress = SavedProgress(Name());
    if (skinName.empty() && progress) skinName = progress->currentSkin;
    // Passing false forces the regular art even for a hero whose saved swap is on; leaving it out
    // follows the save, and counts as false without one.
    const SkinPortrait* alternate =
        swap.value_or(progress && progress->spriteSwap) ? Named(_extraSkins, skinName) : nullptr;
    // A skin that has no alternate art falls back to its regular entry, so a swap alone does not
    // lose the portrait. Null is left for a name that the regular list lacks too.
    return alternate ? alternate : Named(_skins, skinName);
}

void CharacterInfo::LoadStill(const SkinPortrait* skin, Ref<Object> owner,
                              std::function<void(Ref<Sprite>)> result) const {
    // With no skin there is nothing to load, so the callback runs at once, within the call and
    // without a look at the owner.
    if (!skin) return result(_portrait);
    skin->refSprite.Load().Then([=, this](const AssetHandle& load) {
        // A failed load still calls back, with the default portrait; only a destroyed owner
        // silences it.
        if (!owner.WasDestroyed()) result(load.Succeeded() ? load.Result<Sprite>() : _portrait);
    });
}
