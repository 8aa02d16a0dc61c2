/*
 * Shows one hero at a time and redraws everything that depends on her. SelectCharacter is the
 * centre: toggles and OnCreate lead to it, and it points the bond level, bubble, portrait,
 * episodes and buffs at the new hero before telling listeners. AddBond is the way in for gifts and
 * pats; a level gained there comes back through onLevelUp and refreshes episodes and buffs.
 */
#include "progression/bond/BondWindow.h"

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/render/Sprite.h"
#include "progression/bond/BondLevel.h"
#include "progression/bond/GiftsWindow.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "story/ConversationParser.h"
#include "story/bubbles/BubbleChat.h"
#include "story/bubbles/BubbleChatData.h"
#include "story/dialogue/DialogueSystem.h"

REGISTER_TYPE(BondWindow);

void BondWindow::EpisodeSprite::Describe(Type<EpisodeSprite>& type) {
    type.Field("charName", &EpisodeSprite::charName);
    type.Field("icon1", &EpisodeSprite::icon1);
    type.Field("icon2", &EpisodeSprite::icon2);
}

void BondWindow::Describe(Type<BondWindow>& type) {
    type.Field("portraitImage", &BondWindow::portraitImage);
    type.Field("nameText", &BondWindow::nameText);
    type.Field("bondBuffsText", &BondWindow::bondBuffsText);
    type.Field("bondPlusPopupText", &BondWindow::bondPlusPopupText);
    type.Field("characterToggles", &BondWindow::characterToggles);
    type.Field("bubbleChat", &BondWindow::bubbleChat);
    type.Field("giftsWindow", &BondWindow::giftsWindow);
    type.Field("episodeSprites", &BondWindow::episodeSprites);
    type.Field("episodePref", &BondWindow::episodePref);
    type.Field("episodeImage", &BondWindow::episodeImage);
    type.Field("episodeText", &BondWindow::episodeText);
    type.Field("portraitScale", &BondWindow::portraitScale);
    type.Field("portraitOrder", &BondWindow::portraitOrder);
    type.Action("SelectCharacter", &BondWindow::SelectCharacter);
    type.Action("AddBond", &BondWindow::AddBond);
}

void BondWindow::OnCreate() {
    bondLevel = GetComponent<BondLevel>();
    // The episode entry in the scene serves as a template for copies and stays hidden itself.
    if (episodePref) episodePref->SetActive(false);
    for (size_t i = 0; i < characterToggles.size(); ++i) {
        if (!characterToggles[i]) continue;
        const std::string name(EnumName(static_cast<CharacterNames>(i)));
        // The name is captured by value, since the loop's string is gone when the toggle fires.
        // The comparison keeps a toggle of the hero already shown from reloading her.
        characterToggles[i]->onTurnedOn.Subscribe(this, [this, name] {
            if (name != selectedCharacter) SelectCharacter(name);
        });
    }
    if (bondLevel) {
        bondLevel->onLevelUp.Subscribe(this, [this](int) {
            RefreshEpisodes();
            RefreshBuffs();
        });
    }
    // Comes last, so that the bond level is found and the listeners are in place before the first
    // hero is shown. Without a selected hero the window falls back to a fixed one.
    const Ref<CharacterInfo> hero = CharacterSelect::SelectedCharacter();
    SelectCharacter(hero ? hero->Name() : std::string(EnumName(CharacterNames::Vovev)));
}

// Runs at each enabling, so a hero unlocked while the window was closed becomes selectable the
// next time. Locked ones stay visible at half opacity.
void BondWindow::OnEnable() {
    for (size_t i = 0; i < characterToggles.size(); ++i) {
        if (!characterToggles[i]) continue;
        const bool unlocked = CharacterSelect::IsCharacterUnlocked(std::string(EnumName(static_cast<CharacterNames>(i))));
        characterToggles[i]->SetInteractable(unlocked);
        CanvasGroup& group = *characterToggles[i]->Self().GetOrAddComponent<CanvasGroup>();
        group.SetAlpha(unlocked ? 1 : 0.5f);
    }
}

// An unknown name is logged and leaves the window as it was. The order matters: the bond level
// must have its hero and selectedCharacter its name before the refreshes, and the event comes last
// because its listeners read SelectedCharacter().
void BondWindow::SelectCharacter(const std::string& charName) {
    const Ref<CharacterInfo> hero = DataStorage::instance->allCharacters.ValueOr(charName);
    if (!hero) return Log::Error("The bond window knows no hero \"{}\"", charName);
    if (const auto index = ParseEnum<CharacterNames>(charName); index && size_t(*index) < characterToggles.size()) {
        // Set silently, because selectedCharacter still names the former hero here: a notification
        // would pass the check in OnCreate and start this method again from within.
        if (const Ref<Toggle>& toggle = characterToggles[size_t(*index)]) toggle->SetOnWithoutNotify(true);
    }
    if (nameText) nameText->SetText(LanguageController::Translate(charName));
    if (bondLevel) bondLevel->SetCharacter(charName);
    selectedCharacter = charName;
    // The bubble tables and the actors are looked up by the name in lower case, unlike the heroes.
    const std::string lower = Text::ToLower(charName);
    if (bubbleChat) {
        if (const BubbleChatData* table = BubbleChatData::allBubbleChatData.Find(lower)) {
            bubbleChat->SetData(*table, ConversationParser::allActors.ValueOr(lower));
        }
    }
    if (portraitImage) {
        // The picture stays invisible until the portrait is handed to ShowPortrait, which fades it
        // in, so the former hero is not seen under the new name.
        portraitImage->SetAlpha(0);
        hero->GetPortraitTemplate(this, [this](Ref<Object> portrait) { ShowPortrait(std::move(portrait)); });
    }
    RefreshEpisodes();
    RefreshBuffs();
    onCharacterChanged.Raise();
}

// Takes a portrait of either kind: a flat sprite goes into the image, while a scene object is
// spawned as a child of it. The former live figure is destroyed first in both cases, or it would
// stand over the new one.
void BondWindow::ShowPortrait(Ref<Object> portrait) {
    if (spawnedCharacter) spawnedCharacter->Destroy();
    spawnedCharacter = nullptr;
    if (!portraitImage) return;
    Tweens::Fade(*portraitImage, 1, 0.3f);
    if (const Ref<Sprite> sprite = portrait.As<Sprite>()) {
        portraitImage->SetSprite(sprite);
        // Clears the link to the former figure's animator. HandPatBox also relies on this: without
        // an animator it rocks the picture instead.
        if (bubbleChat) bubbleChat->SetAnimator(nullptr);
        return;
    }
    const Ref<SceneObject> live = portrait.As<SceneObject>();
    if (!live) return;
    // The image itself must stay enabled as the parent of the live figure, so it is given a
    // transparent sprite and shows no older picture behind her.
    portraitImage->SetSprite(GlobalReferences::Instance().transparantSprite);
    spawnedCharacter = Spawn(live, portraitImage->Self());
    spawnedCharacter->SetLocalPosition(Vec3(0));
    spawnedCharacter->SetLocalScale(Vec3(portraitScale));
    spawnedCharacter->GetOrAddComponent<SortingGroup>()->SetOrder(portraitOrder);
    // The search includes inactive children, so an animator on a part that is switched off is
    // found too.
    if (bubbleChat) bubbleChat->SetAnimator(spawnedCharacter->GetComponentInChildren<Animator>(Inactive::include));
}

void BondWindow::RefreshBuffs() {
    if (!bondBuffsText || !bondLevel) return;
    const std::string buffs = bondLevel->GetBondBuff().ShortPrint();
    bondBuffsText->SetText(buffs.empty() ? LanguageController::Translate("Her first bond level gives her a bonus.") : buffs);
}

// Rebuilds the list from the template, which must be the first child of its parent: child 0 is
// kept and the rest is destroyed. The loop runs backwards so that a removal cannot shift the
// indices still to come.
void BondWindow::RefreshEpisodes() {
    if (!episodePref || !episodeImage || !episodeText) return;
    const Ref<SceneObject> list = episodePref->Parent();
    for (int i = list->ChildCount() - 1; i >= 1; --i) list->Child(i).Destroy();
    const auto sprites = std::ranges::find_if(episodeSprites, [this](const EpisodeSprite& entry) {
        return EnumName(entry.charName) == selectedCharacter;
    });
    const int bond = bondLevel ? bondLevel->UsedLevel() : 0;
    for (int episode = 1; episode <= episodes; ++episode) {
        // Image and text are written into the template before each copy is spawned, so the copy
        // carries them. A hero without an entry keeps the picture the template has.
        if (sprites != episodeSprites.end()) episodeImage->SetSprite(episode < episodes ? sprites->icon1 : sprites->icon2);
        episodeText->SetText(fmt::format("EP {}", episode));
        const Ref<SceneObject> copy = Spawn(episodePref, list);
        copy->SetName(fmt::format("EP {}", episode));
        if (episode == 1) {
            // With firstEpisodeBond at 2, a hero at bond 1 sees the lock and one at bond 2 can
            // play. The later episodes show as coming soon whatever the bond.
            const bool open = bond >= firstEpisodeBond;
            copy->At("Locked").SetActive(!open);
            copy->At("Coming Soon").SetActive(false);
            const std::string conversation = fmt::format("{} Bond {}", selectedCharacter, episode);
            if (open) {
                // A locked entry gets no listener, so its button does nothing. The listing is
                // rebuilt on a level-up, which is when the listener is added.
                copy->GetComponent<Button>()->onClick.Subscribe(
                    copy, [conversation] { DialogueSystem::PlayConversation(conversation); });
            }
        } else {
            copy->At("Locked").SetActive(false);
            copy->At("Coming Soon").SetActive(true);
        }
        copy->SetActive(true);
    }
}

// Calls ExpPlus directly and not AddBondFromStage, so gifts and pats neither use up the daily
// stage count nor stop at its limit. Callers save afterwards.
void BondWindow::AddBond(float value) {
    // Written before the popup is copied below, because the copy takes the text as it stands.
    if (bondPlusPopupText) bondPlusPopupText->SetText(fmt::format("+{}", value));
    if (bondLevel) bondLevel->ExpPlus(value);
    if (bondPlusPopupText) {
        const Ref<SceneObject> popup = bondPlusPopupText->Self().Parent();
        const Ref<SceneObject> copy = Spawn(popup, popup->Parent());
        copy->SetActive(true);
        // It pops up, rises and fades, so that the gains that follow one another never stand on each other.
        copy->SetLocalScale(Vec3(0.5f));
        Tweens::Scale(*copy, Vec3(1), 0.25f).SetEase(Ease::outBack);
        Tweens::Move(*copy, Axis::y, copy->LocalPosition().y + 40, 1.2f, Space::local);
        // The fade waits 0.7 seconds and lasts 0.5, so it ends at 1.2 seconds together with the
        // rise.
        if (const Ref<CanvasGroup> group = copy->GetComponent<CanvasGroup>()) Tweens::Fade(*group, 0, 0.5f).SetDelay(0.7f);
        ExtendedBehaviour::WaitSeconds(*this, 5, [copy] {
            // The copy may already be gone when the wait ends.
            if (copy) copy->Destroy();
        });
    }
    if (bubbleChat) bubbleChat->Jump();
}
