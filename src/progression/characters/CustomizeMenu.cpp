/*
 * Lets the player pick the hero, skin and background of the main screen, and move and scale the
 * portrait. Load copies the saved choice into currentCharacter, skinName and currentBG; the
 * buttons change only these, so locked choices can be previewed, and OnDone stores what is
 * unlocked and loads again to drop the rest. RefreshCharacter draws either the portrait or, when
 * the hero's spriteSwap is on and the skin has one, an animated scene, which also decides whether
 * the background and its music are used. The swap flag is changed directly in the hero's record.
 * windowOpened allows dragging and holds back a scene's opening, so the order in which it is set
 * and cleared matters.
 */
#include "progression/characters/CustomizeMenu.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/save/SaveDataSecure.h"
#include "data/utility/ExpCharacterBase.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/BackgroundSpecs.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "app/popup/PopUp.h"
#include "platform/ui/pointer/PointerDrag.h"
#include "platform/ui/pointer/PointerTrigger.h"
#include "story/Conversation.h"
#include "story/ConversationParser.h"
#include "story/bubbles/BubbleChat.h"
#include "story/dialogue/CGAnimationController.h"
#include "story/bubbles/BubbleChatData.h"
#include "data/save/CharacterProgressSecure.h"
#include "app/widgets/DelayedFunction.h"

REGISTER_TYPE(CustomizeMenu);

namespace {

// Tint for a portrait or background that is only being previewed because it is still locked.
constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
/// The characters of a character button's name before the hero's.
constexpr size_t buttonPrefix = 6;
/// A portrait that arrives grows from this share of its size over this long.
constexpr float arrivalScale = 0.92f;
constexpr float arrivalSeconds = 0.25f;
/// How near the screen's sides a dragged hero may stand.
constexpr float dragMargin = 100;
/// The layer of a living portrait that draws her below the waist.
constexpr const char* legsPath = "Figure/Body/Legs";
/// The scene from which a menu entered plays the opening of its animated scene.
constexpr const char* titleScene = "Start";

}  // namespace

void CustomizeMenu::Describe(Type<CustomizeMenu>& type) {
    type.Field("characterPortrait", &CustomizeMenu::characterPortrait);
    type.Field("skinNameText", &CustomizeMenu::skinNameText);
    type.Field("bgButton", &CustomizeMenu::bgButton);
    type.Field("characterButtons", &CustomizeMenu::characterButtons);
    type.Field("backgroundImage", &CustomizeMenu::backgroundImage);
    type.Field("characterIcon", &CustomizeMenu::characterIcon);
    type.Field("characterName", &CustomizeMenu::characterName);
    type.Field("expGameplay", &CustomizeMenu::expGameplay);
    type.Field("defBGM", &CustomizeMenu::defBGM);
    type.Field("defaultBG", &CustomizeMenu::defaultBG);
    type.Field("sliderScale", &CustomizeMenu::sliderScale);
    type.Field("portraitScale", &CustomizeMenu::portraitScale);
    type.Field("standsWhole", &CustomizeMenu::standsWhole);
    type.Field("waistHeight", &CustomizeMenu::waistHeight);
    type.Field("spriteSwapButton", &CustomizeMenu::spriteSwapButton);
    type.Field("CGSkins", &CustomizeMenu::CGSkins);
    type.Field("CGLockGO", &CustomizeMenu::CGLockGO);
    type.Field("interaction", &CustomizeMenu::interaction);
    type.Field("dragArea", &CustomizeMenu::dragArea);
    type.Field("previousSkinButton", &CustomizeMenu::previousSkinButton);
    type.Field("nextSkinButton", &CustomizeMenu::nextSkinButton);
    type.Field("resetButton", &CustomizeMenu::resetButton);
    type.Field("doneButton", &CustomizeMenu::doneButton);
    type.Action("OnOpenWindow", &CustomizeMenu::OnOpenWindow);
    type.Action("OnDone", &CustomizeMenu::OnDone);
    type.Action("ChangeSkin", &CustomizeMenu::ChangeSkin);
    type.Action("SetScale", &CustomizeMenu::SetScale);
    type.Action("SavePositioning", &CustomizeMenu::SavePositioning);
    type.Action("SpriteSwap", &CustomizeMenu::SpriteSwap);
    type.Action("Tap", &CustomizeMenu::Tap);
    type.Action("ResetPositioning", &CustomizeMenu::ResetPositioning);
}

// Runs before Positioning moves anything, so defPosition and defScale hold the layout's own
// values. Saved scales are factors on defScale, and a reset returns to defPosition.
void CustomizeMenu::OnCreate() {
    if (characterPortrait) {
        // Keeps the layout's placeholder invisible until RefreshCharacter gives the portrait its
        // colour.
        characterPortrait->SetColor({1, 1, 1, 0});
        defPosition = characterPortrait->GetComponent<RectTransform>()->AnchoredPosition();
        defScale = characterPortrait->Self().LocalScale();
        bubbleChat = characterPortrait->GetComponent<BubbleChat>();
    }
    if (spriteSwapButton) spriteSwapButton->onClick.Subscribe(this, &CustomizeMenu::SpriteSwap);
    if (interaction) {
        if (const Ref<PointerTrigger> touch = interaction->GetComponent<PointerTrigger>())
            touch->onPointerDown.Subscribe(this, &CustomizeMenu::Tap);
    }
    for (const Ref<SceneObject>& area : {interaction, dragArea}) {
        if (const Ref<PointerDrag> drag = area ? area->GetComponent<PointerDrag>() : nullptr)
            drag->onDrag.Subscribe(this, &CustomizeMenu::DragPortrait);
    }
    for (const auto& [skin, cg] : CGSkins) {
        if (cg) cg->Self().SetActive(false);
    }
    for (const Ref<Button>& button : characterButtons) {
        if (!button) continue;
        // The hero's name is what follows the first six characters of the button's name, so a
        // nine-character name ending in "Zod" gives "Zod". The min is needed because substr throws
        // when it starts beyond the end; a shorter name gives an empty string, which the click
        // handler then looks up in vain.
        const std::string name = button->Self().Name().substr(std::min(buttonPrefix, button->Self().Name().size()));
        button->onClick.Subscribe(this, [this, name] {
            if (const Ref<CharacterInfo> hero = DataStorage::instance->allCharacters.ValueOr(name))
                ChangeFrontCharacter(*hero);
        });
    }
    if (sliderScale) sliderScale->onValueChanged.Subscribe(this, &CustomizeMenu::SetScale);
    if (previousSkinButton) previousSkinButton->onClick.Subscribe(this, [this] { ChangeSkin(-1); });
    if (nextSkinButton) nextSkinButton->onClick.Subscribe(this, [this] { ChangeSkin(1); });
    if (resetButton) resetButton->onClick.Subscribe(this, &CustomizeMenu::ResetPositioning);
    if (doneButton) {
        // OnDone may switch a locked scene off after it has saved. The save made by
        // SavePositioning, coming second, takes in that change along with place and scale.
        doneButton->onClick.Subscribe(this, [this] {
            OnDone();
            SavePositioning();
        });
    }
}

// Load has to come first, since the refreshes draw from the hero, skin and background that it
// sets.
void CustomizeMenu::OnStart() {
    Load();
    Positioning();
    RefreshCharacter();
    RefreshBackground();
}

// The front text has the form "hero;skin", and a text without a skin part means "default". An
// empty front text or an unusable background is replaced in the save data in memory, but nothing
// is written to storage here. Calling this again throws away choices that OnDone has not stored.
void CustomizeMenu::Load() {
    SaveDataSecure& save = *DataStorage::currentData;
    if (save.frontCharacter.empty()) save.frontCharacter = defaultFront;
    std::vector<std::string> parts = Text::Split(save.frontCharacter, ';');
    currentCharacter = DataStorage::instance->allCharacters.ValueOr(parts.empty() ? "" : parts[0]);
    if (!currentCharacter) {
        // A front text that names nobody falls back to the first hero.
        Log::Warning("The front character \"{}\" names no hero", save.frontCharacter);
        // The skin is taken from the default text as well, since a skin left over from the unknown
        // name need not belong to this hero. The save's own front text stays as it is until OnDone
        // replaces it.
        parts = Text::Split(defaultFront, ';');
        currentCharacter = DataStorage::instance->allCharacters.ValueOr(parts[0]);
    }
    skinName = parts.size() > 1 ? parts[1] : "default";
    // An id that is no longer an item is treated like an empty one, so currentBG ends up with
    // defaultBG's id or the free background.
    if (save.frontBG.empty() || !Inventory::AllItems().Find(save.frontBG)) {
        if (!save.frontBG.empty()) Log::Warning("The front background \"{}\" is no item", save.frontBG);
        save.frontBG = defaultBG ? defaultBG->Id() : freeBackground;
    }
    currentBG = save.frontBG;
}

void CustomizeMenu::Positioning() {
    if (!characterPortrait) return;
    const SaveDataSecure& save = *DataStorage::currentData;
    const Ref<RectTransform> frame = characterPortrait->GetComponent<RectTransform>();
    // A position of almost exactly zero stands for "not placed yet". The test is on the squared
    // length, so 1e-10 means a distance of 0.00001.
    const bool placed = glm::dot(save.frontPosition, save.frontPosition) >= 1e-10f;
    frame->SetAnchoredPosition(placed ? Vec2(save.frontPosition) : defPosition);
    // A scale of 0 likewise means that none was saved. The slider is set without notifying, since
    // the portrait's scale is set here directly and SetScale need not run.
    if (save.frontScale == 0) {
        if (sliderScale) sliderScale->SetValueWithoutNotify(1);
        characterPortrait->Self().SetLocalScale(defScale);
    } else {
        characterPortrait->Self().SetLocalScale(defScale * save.frontScale);
        if (sliderScale) sliderScale->SetValueWithoutNotify(save.frontScale);
    }
}

// The factor applies to the original scale and not to the current one, so moving the slider
// repeatedly does not compound: 1.5 and then 1 ends at defScale.
void CustomizeMenu::SetScale(float val) {
    if (characterPortrait) characterPortrait->Self().SetLocalScale(defScale * val);
}

void CustomizeMenu::SavePositioning() {
    SaveDataSecure& save = *DataStorage::currentData;
    save.frontScale = sliderScale ? sliderScale->Value() : 1;
    if (characterPortrait) save.frontPosition = Vec3(characterPortrait->GetComponent<RectTransform>()->AnchoredPosition(), 0);
    DataStorage::Save();
}

// Uses the notifying setter, so that SetScale brings the portrait's size back together with the
// slider. The save is left alone until SavePositioning.
void CustomizeMenu::ResetPositioning() {
    if (sliderScale) sliderScale->SetValue(1);
    if (characterPortrait) characterPortrait->GetComponent<RectTransform>()->SetAnchoredPosition(defPosition);
}

bool CustomizeMenu::IsSkinUnlocked() const {
    return skinName == "default" || Lists::Contains(DataStorage::currentData->unlockedSkins, skinName);
}

bool CustomizeMenu::IsCGShown() const {
    return static_cast<bool>(ShownCG());
}

// The scene for the current skin, or null while the portrait is to be shown. It needs a record for
// the hero, her swap flag and an entry for the skin. The flag belongs to the hero and not to the
// skin, so with it on, moving to another skin that has a scene shows that scene at once. Locks
// play no part here.
Ref<CGAnimationController> CustomizeMenu::ShownCG() const {
    if (!currentCharacter) return nullptr;
    const CharacterProgressSecure* record = DataStorage::currentData->charactersProgress.Find(currentCharacter->Name());
    return record && record->spriteSwap ? CGSkins.ValueOr(skinName) : nullptr;
}

// Redraws everything that depends on the hero, the skin and the swap flag. Call it after changing
// any of these; without a hero it does nothing.
void CustomizeMenu::RefreshCharacter() {
    if (!currentCharacter) return;
    CharacterProgressSecure* record = DataStorage::currentData->charactersProgress.Find(currentCharacter->Name());
    const bool swapped = record && record->spriteSwap;
    if (skinNameText) {
        const Ref<Item> skin = skinName == "default" ? nullptr : Inventory::AllItems().ValueOr(skinName);
        skinNameText->SetText(skin ? LanguageController::Translate(skin->itemData->itemName)
                                   : LanguageController::Translate("default"));
    }
    const bool cgShown = IsCGShown();
    // Comes before the portrait is requested, because it puts away scenes of other skins and, when
    // a scene is shown, empties the portrait.
    RefreshCG();
    if (backgroundImage) backgroundImage->Self().SetActive(!cgShown);
    if (characterPortrait && !cgShown) {
        // The portrait is handed to the callback, possibly after this method has returned. It is
        // either a still sprite or an object to spawn as a living figure.
        const SkinPortrait* entry = currentCharacter->GetPortraitTemplate(
            this,
            [this](Ref<Object> result) {
                // A scene chosen meanwhile stands in the portrait's place.
                if (IsCGShown()) return;
                // The previous figure stays until its successor has arrived, so the place is not
                // empty while a portrait loads.
                if (spawnedCharacter) spawnedCharacter->Destroy();
                spawnedCharacter = nullptr;
                if (const Ref<Sprite> sprite = result.As<Sprite>()) {
                    // A still picture has no animator, and the one set before belonged to the
                    // figure just destroyed.
                    if (bubbleChat) bubbleChat->SetAnimator(nullptr);
                    return characterPortrait->SetSprite(sprite);
                }
                const Ref<SceneObject> live = result.As<SceneObject>();
                if (!live) return;
                // The image becomes transparent but stays in place, because the figure is its
                // child and follows its position and scale.
                characterPortrait->SetSprite(GlobalReferences::Instance().transparantSprite);
                spawnedCharacter = Spawn(live, characterPortrait->Self());
                spawnedCharacter->SetSiblingIndex(0);
                // Standing whole, she is raised by waistHeight and her legs are shown. Otherwise
                // she stays at the frame's origin and the legs layer is hidden.
                spawnedCharacter->SetLocalPosition(Vec3(0, standsWhole ? waistHeight : 0, 0));
                // She pops in, as a window opens.
                spawnedCharacter->SetLocalScale(Vec3(portraitScale * arrivalScale));
                Tweens::Scale(*spawnedCharacter, Vec3(portraitScale), arrivalSeconds).SetEase(Ease::outBack);
                if (const Ref<SceneObject> legs = spawnedCharacter->Find(legsPath)) legs->SetActive(standsWhole);
                spawnedCharacter->GetOrAddComponent<SortingGroup>()->SetTint(characterPortrait->GetColor());
                if (bubbleChat)
                    bubbleChat->SetAnimator(spawnedCharacter->GetComponentInChildren<Animator>(Inactive::include));
            },
            skinName, swapped);
        if (entry && bubbleChat) bubbleChat->SetExpressionChange(entry->tapExpression);
        // Full colour needs both the skin and the hero unlocked; an owned skin on a locked hero is
        // still grey.
        const bool shown = IsSkinUnlocked() && CharacterSelect::IsCharacterUnlocked(currentCharacter->Name());
        characterPortrait->SetColor(shown ? Color::White() : grey);
        // The tint is applied both here and in the callback. If the figure arrived during the
        // call, it took the portrait's previous colour and is corrected here; if it arrives later,
        // the callback reads the colour set above.
        if (spawnedCharacter) spawnedCharacter->GetOrAddComponent<SortingGroup>()->SetTint(characterPortrait->GetColor());
    }
    if (characterName) characterName->SetText(LanguageController::Translate(currentCharacter->Name()));
    if (characterIcon) characterIcon->SetSprite(currentCharacter->menuIcon);
    if (expGameplay) expGameplay->SetCharacter(currentCharacter->Name());
    // The chat tables and the actors are looked up by the hero's name in lower case. If the table
    // is missing, an update of the data is requested and the bubble gets no new data in this
    // refresh.
    const std::string lower = Text::ToLower(currentCharacter->Name());
    if (bubbleChat) {
        if (const BubbleChatData* table = BubbleChatData::allBubbleChatData.Find(lower)) {
            bubbleChat->SetData(*table, ConversationParser::allActors.ValueOr(lower));
        } else if (DataStorage::instance) {
            DataStorage::instance->UpdateBigData();
        }
    }
    // The skin has a second look if there is a scene for it or an extra skin of the same name. The
    // swap button is offered only then.
    const bool alternate =
        CGSkins.Find(skinName) ||
        std::ranges::any_of(currentCharacter->_extraSkins, [this](const SkinPortrait& skin) { return skin.name == skinName; });
    if (spriteSwapButton) spriteSwapButton->Self().SetActive(alternate);
    if (bubbleChat) {
        // The face is switched off only while the second look is in use. The hero's flag alone is
        // not enough, since it may be on while this skin has no second look.
        if (const Ref<Image> face = bubbleChat->ExpressionImage()) face->SetEnabled(!(alternate && swapped));
        bubbleChat->ToNormal();
    }
}

// Returns whether the scene on show is locked, and false when there is none.
bool CustomizeMenu::RefreshCG() {
    if (CGLockGO) CGLockGO->SetActive(false);
    const Ref<CGAnimationController> shown = ShownCG();
    for (const auto& [skin, cg] : CGSkins) {
        // The scene to be shown is left out, so one that is already running is not switched off
        // and on again.
        if (cg && cg != shown) cg->Self().SetActive(false);
    }
    if (!shown) {
        // Without a scene the music belongs to the background again.
        PlayMenuMusic();
        return false;
    }
    shown->Self().SetActive(true);
    const std::string name = currentCharacter->Name();
    // One missing condition is enough to lock: the skin, the hero, or having watched the
    // conversation that the scene names. A locked scene is still shown, with the lock object
    // active.
    const bool locked = !Lists::Contains(DataStorage::currentData->unlockedSkins, skinName) ||
                        !CharacterSelect::IsCharacterUnlocked(name) ||
                        !Lists::Contains(DataStorage::currentData->conversationsWatched, shown->ConversationName());
    if (CGLockGO) CGLockGO->SetActive(locked);
    if (characterPortrait) characterPortrait->SetSprite(GlobalReferences::Instance().transparantSprite);
    if (spawnedCharacter) spawnedCharacter->Destroy();
    spawnedCharacter = nullptr;
    // The animator belonged to the figure just destroyed, so the bubble must not keep it.
    if (bubbleChat) bubbleChat->SetAnimator(nullptr);
    SetActiveCG(*shown);
    return locked;
}

void CustomizeMenu::SetActiveCG(CGAnimationController& cg) {
    cg.OnCGLoaded();
    // The opening plays only when the player comes from the title scene and the window has not
    // been opened. In other cases the scene goes straight to its idle state.
    const bool opening = DataStorage::lastScene == titleScene && !windowOpened;
    // This component plays the opening, so it is disabled when the opening is to be left out.
    if (const Ref<DelayedFunction> playOpening = cg.GetComponent<DelayedFunction>()) playOpening->SetEnabled(opening);
    if (opening) return;
    if (const Ref<Animator> animator = cg.Self().GetComponentInChildren<Animator>(Inactive::include)) animator->Play("Idle");
}

// The background's own music wins over defBGM. An unknown background, or one whose specs are
// missing or of another type, makes specs null and so falls back to defBGM.
void CustomizeMenu::PlayMenuMusic() {
    const Ref<Item> item = Inventory::AllItems().ValueOr(currentBG);
    const auto* specs = item ? dynamic_cast<const BackgroundSpecs*>(item->itemSpecs.Get()) : nullptr;
    const Ref<AudioClip> music = specs && specs->music ? specs->music : defBGM;
    const Ref<SceneObject> bgm = World::FindWithTag("BGM");
    const Ref<AudioSource> source = bgm ? bgm->GetComponent<AudioSource>() : nullptr;
    // Comparing the clips keeps a track that is already playing from being started again at each
    // refresh.
    if (music && source && source->Clip() != music) UIFunctions::ChangeMusic(music);
}

// The flag changes in the save data in memory and is not written to storage here. A hero without a
// record has nothing to flip, so she is only redrawn.
void CustomizeMenu::SpriteSwap() {
    if (!currentCharacter) return;
    if (CharacterProgressSecure* record = DataStorage::currentData->charactersProgress.Find(currentCharacter->Name()))
        record->spriteSwap = !record->spriteSwap;
    RefreshCharacter();
}

void CustomizeMenu::Tap() {
    if (const Ref<CGAnimationController> cg = ShownCG()) {
        // While a scene is shown, a tap goes to it alone. One that comes before the scene is ready
        // is dropped and does not reach the speech bubble.
        if (cg->IsReady()) cg->NextState();
        return;
    }
    if (!bubbleChat) return;
    bubbleChat->Jump();
    const bool said =
        bubbleChat->Chats({"main screen 1", "main screen 2", "main screen 3", "main screen 4", "main screen 5"});
    // The tap animation accompanies a spoken line, so it is left out when Chats reports none. A
    // still portrait has no animator.
    if (said && bubbleChat->GetAnimator()) bubbleChat->GetAnimator()->SetTrigger("tap");
}

// Shows a locked background too, in grey, so that it can be looked at before it is owned. An id
// without an item leaves the previous picture in place.
void CustomizeMenu::RefreshBackground() {
    const Ref<Item> item = Inventory::AllItems().ValueOr(currentBG);
    if (backgroundImage && item) {
        backgroundImage->SetSprite(item->icon);
        backgroundImage->SetColor(IsBgUnlocked(currentBG) ? Color::White() : grey);
    }
    // An animated scene plays its own music.
    if (!IsCGShown()) PlayMenuMusic();
}

void CustomizeMenu::DragPortrait(Vec2 screenFrom, Vec2 screenTo) {
    if (!windowOpened || !characterPortrait || IsCGShown()) return;
    const Ref<SceneObject> parent = characterPortrait->Self().Parent();
    const Ref<RectTransform> area = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!area) return;
    const Ref<RectTransform> frame = characterPortrait->GetComponent<RectTransform>();
    // Both points are converted into the parent's space before subtracting, so the portrait keeps
    // up with the finger whatever the scale between screen and layout.
    const Vec2 moved = area->ScreenToLocal(screenTo) - area->ScreenToLocal(screenFrom);
    // Her feet stay on the lower half of the screen, and she keeps to it sideways, so that she cannot be lost.
    const Vec2 half = area->Size() / 2.0f;
    // For an area of 1080 by 1920, half is 540 by 960, so x stays between -440 and 440 and y
    // between -960 and 0. The area has to be at least 200 wide, or the lower bound would exceed
    // the upper one.
    const Vec2 least{-half.x + dragMargin, -half.y};
    const Vec2 most{half.x - dragMargin, 0};
    frame->SetAnchoredPosition(glm::clamp(frame->AnchoredPosition() + moved, least, most));
}

void CustomizeMenu::ChangeFrontCharacter(const CharacterInfo& characterInfo) {
    currentCharacter = Ref(const_cast<CharacterInfo*>(&characterInfo));
    // The old skin name may not exist for the new hero, so she starts from the one that needs no
    // unlocking.
    skinName = "default";
    RefreshCharacter();
}

// Moves through the hero's skins in a circle, locked ones included, since locked skins may be
// previewed.
void CustomizeMenu::ChangeSkin(int moveIndex) {
    if (!currentCharacter) return;
    // "default" comes first, once: a skin entry of that name is not a second place.
    std::vector<std::string> choices{"default"};
    for (const SkinPortrait& skin : currentCharacter->_skins) {
        if (skin.name != "default") choices.push_back(skin.name);
    }
    // A skin that is not in the list counts as place 0, so the step starts from "default".
    const auto found = std::ranges::find(choices, skinName);
    const int current = found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
    const int count = static_cast<int>(choices.size());
    // The second remainder keeps a step to the left in range: with three choices, place 0 and -1,
    // the sum is -1, then 2, which is the last skin.
    skinName = choices[static_cast<size_t>(((current + moveIndex) % count + count) % count)];
    RefreshCharacter();
}

// The free background is open without being owned. An id that is no item counts as locked.
bool CustomizeMenu::IsBgUnlocked(const std::string& bgName) {
    return bgName == freeBackground || (Inventory::AllItems().Find(bgName) && Inventory::GetItemQty(bgName) > 0);
}

// Only a preview; the save changes in OnDone.
void CustomizeMenu::ChangeBackground(const Item& itemBG) {
    currentBG = itemBG.Id();
    RefreshBackground();
}

void CustomizeMenu::OnOpenWindow() {
    // Set before the refresh, or SetActiveCG could play a scene's opening again after arrival from
    // the title scene.
    windowOpened = true;
    Load();
    RefreshCharacter();
    BuildBackgroundList();
    for (const Ref<Button>& button : characterButtons) {
        if (!button) continue;
        const std::string name = button->Self().Name().substr(std::min(buttonPrefix, button->Self().Name().size()));
        if (const Ref<SceneObject> lock = button->Self().Find("Locked"))
            lock->SetActive(!CharacterSelect::IsCharacterUnlocked(name));
    }
}

// Rebuilds the list from a template that is itself a child of the list. Active children are taken
// for entries of an earlier build, so the template is hidden while they are removed, shown while
// it is copied so that the copies are active, and hidden again at the end.
void CustomizeMenu::BuildBackgroundList() {
    if (!bgButton) return;
    const Ref<SceneObject> list = bgButton->Parent();
    bgButton->SetActive(false);
    // Goes backwards so that a removal cannot shift the children still to be visited.
    for (int i = list->ChildCount() - 1; i >= 0; --i) {
        if (list->Child(i).IsActive()) list->Child(i).Destroy();
    }
    bgButton->SetActive(true);
    for (const Ref<Item>& item : Inventory::AllItemsArray()) {
        if (!item || item->itemCategory != ItemCategory::background) continue;
        const Ref<SceneObject> entry = Spawn(bgButton, list);
        entry->SetName(item->Id());
        entry->At("Mask/Image").GetComponent<Image>()->SetSprite(item->icon);
        // Each unlocked entry goes to the very front, so the unlocked ones end up in reverse
        // order: with A and C unlocked and B locked, the list reads C, A, B.
        const bool unlocked = IsBgUnlocked(item->Id());
        entry->At("Locked").SetActive(!unlocked);
        // The unlocked ones come first.
        if (unlocked) entry->SetSiblingIndex(0);
        entry->GetComponent<Button>()->onClick.Subscribe(entry, [this, item] { ChangeBackground(*item); });
    }
    bgButton->SetActive(false);
}

// Hero and skin are stored together and only if both are unlocked; the background is judged
// separately, so it can be kept while the hero is not.
void CustomizeMenu::OnDone() {
    SaveDataSecure& save = *DataStorage::currentData;
    const bool stored =
        currentCharacter && CharacterSelect::IsCharacterUnlocked(currentCharacter->Name()) && IsSkinUnlocked();
    if (stored) save.frontCharacter = currentCharacter->Name() + ";" + skinName;
    if (IsBgUnlocked(currentBG)) save.frontBG = currentBG;
    DataStorage::Save();
    // Brings back the last stored choice wherever the preview was locked, so that the screen
    // matches the save.
    Load();
    RefreshCharacter();
    // Cleared only after the refresh, which would otherwise count as an arrival from the title
    // scene and might play the scene's opening.
    windowOpened = false;
    // The lock is active here when the choice just loaded shows a scene that is not yet earned.
    // The swap is undone, so the main screen shows the portrait instead.
    if (CGLockGO && CGLockGO->IsActive()) {
        // Read before SpriteSwap, after which no scene is shown and the name could not be found.
        const std::string conversation = ShownCG() ? ShownCG()->ConversationName() : "";
        SpriteSwap();
        // The hint appears only if the player's pick was stored; otherwise the locked scene
        // belongs to the earlier choice that Load brought back.
        if (stored) PopUp::Message(LanguageController::Format("Clear {0} to unlock", conversation));
    }
    // Comes after the possible swap, because whether a scene is still shown decides about the menu
    // music.
    RefreshBackground();
}
