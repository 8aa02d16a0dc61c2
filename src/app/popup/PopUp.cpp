/*
 * Shows messages, questions, the loading overlay and the window of earned items from one
 * persistent object, which the static calls reach through `instance`. Earned items are filled into
 * hidden slots, wait in `earnedQueue`, and are opened one set at a time by ShowNextEarned; when a
 * window closes, ShowNextWhenClosed opens the next. With effect, PopSlot staggers the slots, and
 * skins and characters then follow on the full screen. The overlay follows the list of names in
 * `loadings` and stays up until that list is empty.
 */
#include "app/popup/PopUp.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/ui/Transition.h"
#include "app/widgets/DelayedFunction.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/core/EnumNames.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"

// Before the hooks that may have something to say.
STARTUP_HOOK(PopUp, OnRun, -40);

namespace {

constexpr float walkerSpeed = 2;
constexpr float walkerDelay = 0.15f;
// Slot i starts to grow at 0.2 + 0.5 i seconds and takes 0.3 s. With three slots the last starts
// at 1.2 s and is done at 1.5 s, which is also 3 times `popInterval`, the moment when the ok
// button unlocks. Changing one of the three values breaks that match.
constexpr float firstPop = 0.2f;
constexpr float popInterval = 0.5f;
constexpr float popSeconds = 0.3f;
constexpr float previewCompensationDelay = 1;
constexpr float epicEffectScale = 40;
constexpr float portraitScale = 12.7f;
constexpr int portraitOrder = 50;
/// Two rows of large slots fit the window, and three of small ones.
constexpr int largeColumns = 7;
constexpr int smallColumns = 10;
constexpr float largeCell = 112;
constexpr float smallCell = 84;
// Used as child indexes below "Mask/Rarity", so the frames there must stand in the order of the
// Rarity values.
constexpr int epicFrame = static_cast<int>(Rarity::Epic);
constexpr int legendaryFrame = static_cast<int>(Rarity::Legendary);

bool ShowsFullScreen(const ItemQty& entry) {
    return entry.item &&
           (entry.item->itemCategory == ItemCategory::skin || entry.item->itemCategory == ItemCategory::character);
}

/// The hero who walks in the overlay: the selected one, or the first before there is a save.
Ref<SceneObject> WalkerModel() {
    if (DataStorage::HasLoaded()) return CharacterSelect::SelectedCharacter()->pref;
    const auto& characters = GlobalReferences::Instance().allCharacters;
    return characters.empty() ? nullptr : characters.front()->pref;
}

/// As many columns as slots, up to a full row, so that a short row stands in the middle; smaller slots for long lists.
void ArrangeSlots(SceneObject& list, int slotCount) {
    // An empty list leaves the grid as it is, rather than giving it zero columns. 3 slots make 3
    // large columns, 14 make two rows of 7, and 15 switch to small cells in rows of 10 and 5.
    if (slotCount == 0) return;
    Grid& grid = *list.GetComponent<Grid>();
    const bool small = slotCount > 2 * largeColumns;
    grid.SetCell(Vec2(small ? smallCell : largeCell));
    grid.SetColumns(std::min(slotCount, small ? smallColumns : largeColumns));
}

bool FrameShows(SceneObject& slot, int frame) {
    const Ref<SceneObject> rarity = slot.Find("Mask/Rarity");
    return rarity && frame < rarity->ChildCount() && rarity->Child(frame).IsActive();
}

}  // namespace

void PopUp::Describe(Type<PopUp>& type) {
    type.Field("confirmationWindow", &PopUp::confirmationWindow);
    type.Field("questionText", &PopUp::questionText);
    type.Field("yesButton", &PopUp::yesButton);
    type.Field("noButton", &PopUp::noButton);
    type.Field("loading", &PopUp::loading);
    type.Field("loadingCharParent", &PopUp::loadingCharParent);
    type.Field("messageWindow", &PopUp::messageWindow);
    type.Field("messageText", &PopUp::messageText);
    type.Field("okButton", &PopUp::okButton);
    type.Field("getItemTitleText", &PopUp::getItemTitleText);
    type.Field("listItem", &PopUp::listItem);
    type.Field("okButtonItem", &PopUp::okButtonItem);
    type.Field("fullScreenSkin", &PopUp::fullScreenSkin);
    type.Action("HideGetItem", &PopUp::HideGetItem);
}
REGISTER_TYPE(PopUp);

void PopUp::OnRun() {
    Spawn(Resources::Load<PopUp>("Pop Up"));
}

// The object outlives changes of scene, so `instance` stays valid for the static calls.
void PopUp::OnCreate() {
    instance = this;
    canvas = Self().GetComponentInChildren<Canvas>(Inactive::include);
    Self().MakePersistent();
}

// There is one message window: a new message takes over its text and its ok handler, so the
// callback of a message still open is not run.
void PopUp::Message(const std::string& desc, Action callback) {
    instance->messageWindow->StartTransition();
    instance->messageText->SetText(LanguageController::Translate(desc));
    instance->okButton->onClick.Replace(instance, [callback = std::move(callback)] {
        // The back key can still click while the window fades.
        instance->okButton->onClick.Clear();
        if (callback) callback();
    });
}

// Either answer clears both buttons, so a question is answered once. The clearing comes before the
// action, because the action may ask the next question on the same buttons, and clearing
// afterwards would remove its handlers.
void PopUp::Confirmation(const std::string& question, Action onYes, Action onNo) {
    instance->confirmationWindow->StartTransition();
    instance->questionText->SetText(LanguageController::Translate(question));
    const auto answerWith = [](Action action) {
        return [action = std::move(action)] {
            instance->yesButton->onClick.Clear();
            instance->noButton->onClick.Clear();
            if (action) action();
        };
    };
    instance->yesButton->onClick.Replace(instance, answerWith(std::move(onYes)));
    instance->noButton->onClick.Replace(instance, answerWith(std::move(onNo)));
}

// Hands out the list itself for the caller to change. The overlay is refreshed at the end of the
// frame, when those changes are in, so a name added and removed within one frame does not bring it
// up. Before the pop-up exists the names are only kept.
std::vector<std::string>& PopUp::Loadings() {
    if (instance) instance->StartRoutine(Routines::After(Wait::EndOfFrame(), [] { instance->RefreshOverlay(); }));
    return loadings;
}

// Takes out one entry: a name added twice has to be removed twice. An unknown name changes
// nothing.
void PopUp::RemoveLoading(const std::string& name) {
    std::vector<std::string>& names = Loadings();
    if (const auto found = std::ranges::find(names, name); found != names.end()) names.erase(found);
}

// Each refresh with names left puts in a new walker, but the transition starts only if the overlay
// is not up yet.
void PopUp::RefreshOverlay() {
    if (loadings.empty()) {
        if (loading->Self().IsActive()) loading->OutTransition(false);
        return;
    }
    MyLog::Log("Popup Loading " + loadings.front());
    ReplaceLoadingCharacter();
    if (!loading->Self().IsActive()) loading->StartTransition();
}

void PopUp::ReplaceLoadingCharacter() {
    if (loadingChar) loadingChar->Destroy();
    const Ref<SceneObject> model = WalkerModel();
    if (!model) return;
    loadingChar = Spawn(model, loadingCharParent);
    // The walker may be replaced again before it starts to walk.
    Delay(walkerDelay, [walker = loadingChar] {
        if (!walker) return;
        if (const Ref<Animator> animator = walker->GetComponentInChildren<Animator>()) {
            animator->SetFloat("speed", walkerSpeed);
        }
    });
}

// Relies on the hierarchy: the window with the Transition sits two levels above the list.
Ref<Transition> PopUp::ItemsWindow() const {
    return listItem->Parent()->Parent()->GetComponent<Transition>();
}

// Fills the slots at once, under an inactive holder, even when the window is to open later.
// Entries of quantity 0 are left out of both the slots and `entries`, which keeps the two in step
// by index for PopSlot. If nothing remains, nothing is queued and the callback is not run.
void PopUp::ShowGetItems(const std::vector<ItemQty>& items, const std::string& title, bool delayed, bool withEffect,
                         Action callback, ItemSource itemSource, bool giveItem) {
    lastShowGetItems = items;
    EarnedItems filling{.title = title, .open = !delayed, .withEffect = withEffect, .callback = std::move(callback)};
    filling.slots = SceneObject::Create("Earned Items", instance->Self());
    filling.slots->SetActive(false);
    for (const ItemQty& entry : items) {
        if (entry.qty == 0) continue;
        filling.entries.push_back(entry);
        const Ref<ItemSlotPref> slot = Spawn(Inventory::instance->itemSlotPref, *filling.slots);
        Inventory::ShowItem(entry.item->Id(), entry.qty, *slot, false, false, giveItem && withEffect, itemSource,
                            false);
    }
    if (filling.entries.empty()) return filling.slots->Destroy();
    earnedQueue.push_back(std::move(filling));
    if (!delayed) instance->Delay(0, [] { instance->ShowNextEarned(); });
}

// Opens the newest set that was filled with `delayed`: of A open, B filled and C filled, it takes
// C. Its slots keep what they were filled with; `withEffect` here decides only how the window
// presents them.
void PopUp::ShowGetItems(bool withEffect, Action callback) {
    const auto filled = std::ranges::find_if(earnedQueue.rbegin(), earnedQueue.rend(),
                                             [](const EarnedItems& items) { return !items.open; });
    if (filled == earnedQueue.rend()) return MyLog::LogError("No items were filled for the items-earned window");
    filled->open = true;
    filled->withEffect = withEffect;
    filled->callback = std::move(callback);
    instance->ShowNextEarned();
}

// Does nothing while a window is up, since its closing leads back here. Sets not yet released are
// passed over, so a later open one can go first.
void PopUp::ShowNextEarned() {
    if (ItemsWindow()->Self().IsActive()) return;
    const auto next = std::ranges::find_if(earnedQueue, &EarnedItems::open);
    if (next == earnedQueue.end()) return;
    EarnedItems items = std::move(*next);
    earnedQueue.erase(next);
    OpenEarned(std::move(items));
}

Routine PopUp::ShowNextWhenClosed() {
    // Has to start after StartTransition: with the window still inactive, the wait would end at
    // once.
    co_await Wait::Until([this] { return !ItemsWindow()->Self().IsActive(); });
    ShowNextEarned();
}

void PopUp::OpenEarned(EarnedItems items) {
    getItemTitleText->SetText(LanguageController::Translate(items.title));
    SceneObject& list = *listItem;
    // Removed immediately, since the list's children are counted again below and old slots would
    // shift the indexes.
    for (const Ref<SceneObject>& slot : list.Children()) slot->DestroyNow();
    for (const Ref<SceneObject>& slot : items.slots->Children()) slot->SetParent(listItem, Keep::localPose);
    // Only after the slots have moved out, or they would go with their holder.
    items.slots->Destroy();
    slotEntries = std::move(items.entries);
    ArrangeSlots(list, static_cast<int>(slotEntries.size()));

    // The canvas survives a change of scene, but the camera it was given may not.
    if (!canvas->GetCamera()) canvas->SetCamera(Camera::Main());
    ItemsWindow()->StartTransition();
    StartRoutine(ShowNextWhenClosed());

    const bool withEffect = items.withEffect;
    Button& ok = *okButtonItem;
    ok.onClick.Clear();
    if (items.callback) ok.onClick.Subscribe(this, std::move(items.callback));
    ok.onClick.Subscribe(this, [] {
        if (CharacterSelect::panel) CharacterSelect::panel->RefreshCharacter();
    });
    ok.SetInteractable(!withEffect);

    std::vector<ItemQty> presented;
    int compensations = 0;
    const std::vector<Ref<SceneObject>> shown = list.Children();
    const int slotCount = static_cast<int>(shown.size());
    for (int index = 0; index < slotCount; ++index) {
        SceneObject& slot = *shown[index];
        if (!withEffect) {
            if (const Ref<SceneObject> overlay = slot.Find("Compensate")) {
                slot.GetComponent<ItemSlotPref>()->Delay(previewCompensationDelay, [overlay] {
                    if (overlay) overlay->SetActive(true);
                });
            }
            continue;
        }
        PopSlot(slot, index, slotCount, compensations, presented);
    }
    if (withEffect) {
        // Runs once the last slot has grown. `presented` is copied here, after the loop has filled
        // it.
        Delay(popInterval * static_cast<float>(slotCount), [presented] {
            instance->okButtonItem->SetInteractable(true);
            for (const ItemQty& item : presented) instance->StartRoutine(instance->Present(item));
        });
    }
    list.Parent()->GetComponent<RectTransform>()->RebuildLayout();
}

void PopUp::PopSlot(SceneObject& slot, int index, int slotCount, int& compensations, std::vector<ItemQty>& presented) {
    slot.SetLocalScale(Vec3(0));
    const Ref<ItemSlotPref> owner = slot.GetComponent<ItemSlotPref>();
    owner->Delay(firstPop + popInterval * static_cast<float>(index), [target = Ref(slot)] {
        if (!target) return;
        Tweens::Scale(*target, Vec3(1), popSeconds);
        const bool rare = FrameShows(*target, epicFrame) || FrameShows(*target, legendaryFrame);
        const Ref<SceneObject> effect = rare ? Inventory::instance->epicEffect : Inventory::instance->itemEffect;
        if (!effect) return;
        const Ref<SceneObject> burst = Spawn(effect, target);
        burst->SetActive(true);
        if (rare) burst->SetLocalScale(Vec3(epicEffectScale));
    });
    // A compensated item gets an overlay instead of the full screen. With 3 slots the first
    // overlay shows at 2 s and the second at 2.5 s, after all slots have popped.
    if (const Ref<SceneObject> overlay = slot.Find("Compensate")) {
        const float at = popInterval + popInterval * static_cast<float>(slotCount) +
                         popInterval * static_cast<float>(compensations++);
        owner->Delay(at, [overlay] {
            if (overlay) overlay->SetActive(true);
        });
    } else if (index < static_cast<int>(slotEntries.size()) && ShowsFullScreen(slotEntries[index])) {
        presented.push_back(slotEntries[index]);
    }
}

// One after another: each waits until the player has closed the one before.
Routine PopUp::Present(ItemQty item) {
    // The routines for all presented items wait here together. ShowFullScreen activates the screen
    // at once, which holds back the rest.
    co_await Wait::Until([] { return !instance->fullScreenSkin->IsActive(); });
    ShowFullScreen(item);
}

void PopUp::ShowFullScreen(const ItemQty& item) {
    SceneObject& screen = *fullScreenSkin;
    screen.SetActive(true);
    const Ref<Image> picture = screen.At("Skin Portrait").GetComponent<Image>();
    // Nothing of the one before while the portrait loads, nor when no hero has one for this item.
    picture->SetSprite(GlobalReferences::Instance().transparantSprite);
    const std::string& id = item.item->Id();
    const auto& characters = DataStorage::instance->allCharacters;

    if (item.item->itemCategory == ItemCategory::character) {
        for (const auto& [name, character] : characters) {
            // Character names are compared without regard to case, while skin names below must
            // match exactly.
            if (Text::ToLower(name) != Text::ToLower(id)) continue;
            character->GetPortrait(
                picture, [picture](Ref<Sprite> sprite) { picture->SetSprite(sprite); }, "default", false);
            break;
        }
    } else {
        for (const auto& [name, character] : characters) {
            if (std::ranges::find(character->_skins, id, &SkinPortrait::name) == character->_skins.end()) continue;
            character->GetPortraitTemplate(
                picture,
                [picture](Ref<Object> result) {
                    // A skin comes either as a sprite, which goes straight into the picture, or as
                    // an object, which is spawned on top of a transparent picture.
                    if (const Ref<Sprite> sprite = result.As<Sprite>()) return picture->SetSprite(sprite);
                    const Ref<SceneObject> portrait = Spawn(result.As<SceneObject>(), picture->Self());
                    picture->SetSprite(GlobalReferences::Instance().transparantSprite);
                    portrait->SetLocalScale(Vec3(portraitScale));
                    portrait->GetOrAddComponent<SortingGroup>()->SetOrder(portraitOrder);
                    // Destroys the spawned portrait when it is disabled, as when the screen
                    // closes, so it does not stay on top of the next item. With `playOnCreate`
                    // left on it could go as soon as it appeared.
                    const Ref<DelayedFunction> remover = portrait->AddComponent<DelayedFunction>();
                    remover->playOnCreate = false;
                    remover->playOnDisable = true;
                    remover->functionToCall.Subscribe(remover, [portrait] {
                        if (portrait) portrait->Destroy();
                    });
                },
                id, false);
            break;
        }
    }
    screen.At("Front/Rarity")
        .GetComponent<Label>()
        ->SetText(LanguageController::Translate(EnumName(item.item->itemData->rarity)));
    screen.At("Front/Skin Name")
        .GetComponent<Label>()
        ->SetText(LanguageController::Translate(item.item->itemData->itemName));
}

// Closes without running the ok button's handlers. ShowNextWhenClosed sees the window go and opens
// the next set.
void PopUp::HideGetItem() {
    instance->ItemsWindow()->Self().SetActive(false);
}

// Open sets still in the queue count as well, so the answer stays true in the gap between two
// windows. Sets filled but not yet released do not count.
bool PopUp::IsShowingEarnedItems() {
    return instance && (instance->okButtonItem->Self().IsActiveInHierarchy() ||
                        std::ranges::any_of(earnedQueue, &EarnedItems::open));
}
