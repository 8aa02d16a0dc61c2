#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/ItemKinds.h"
#include "progression/inventory/ItemQty.h"

class Button;
class Canvas;
class Image;
class Label;
class Transition;

/// Talks to the player over whatever scene is open: messages, questions, the loading overlay and earned items. It lives
/// for the whole run. A text that has a row in "Language Data" is shown translated.
class PopUp final : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<PopUp> instance;

    static void Describe(Type<PopUp>& type);
    static void OnRun();

    /// OK runs `callback`. A further message replaces this one and its callback.
    static void Message(const std::string& desc, Action callback = {});
    /// A further question replaces this one and both of its actions.
    static void Confirmation(const std::string& question, Action onYes, Action onNo = {});

    /// The names of the pending operations. The overlay shows while there are any, and follows at the end of the frame.
    static std::vector<std::string>& Loadings();
    static void AddLoading(std::string name) { Loadings().push_back(std::move(name)); }
    /// Takes the name off once.
    static void RemoveLoading(const std::string& name);
    static void TestLoading(const std::string& name, bool add) { add ? AddLoading(name) : RemoveLoading(name); }

    /// Fills the items-earned window and, unless `delayed`, opens it in the next frame. With `withEffect` the slots pop
    /// in one by one, OK waits for the last, and new skins and heroes are then shown full screen; without it the window
    /// is a preview. Items are granted only with `giveItem` and `withEffect` both, at once, even while the window waits
    /// its turn: a window that another one still covers opens after that one closes, in the order they were asked
    /// for. Entries of 0 are left out, and a list that leaves nothing opens nothing.
    static void ShowGetItems(const std::vector<ItemQty>& items, const std::string& title = "Items Earned!",
                             bool delayed = false, bool withEffect = true, Action callback = {},
                             ItemSource itemSource = ItemSource::Other, bool giveItem = true);
    /// Opens the window that the latest `delayed` call filled, or queues it behind the one that shows.
    static void ShowGetItems(bool withEffect, Action callback = {});
    /// Closes the items-earned window at once.
    static void HideGetItem();

    Ref<Button> YesButton() const { return yesButton; }
    /// Whether the items-earned window still waits for its OK, or another is asked for and waits its turn.
    static bool IsShowingEarnedItems();
    /// What the last items-earned window was filled with.
    static const std::vector<ItemQty>& LastShowGetItems() { return lastShowGetItems; }

private:
    /// One filling of the items-earned window: its slots wait in a hidden holder until it is its turn.
    struct EarnedItems {
        Ref<SceneObject> slots;
        std::string title;
        std::vector<ItemQty> entries;
        /// False for a `delayed` filling until it is asked to open.
        bool open = false;
        bool withEffect = true;
        Action callback;
    };

    void OnCreate() override;
    /// Opens the oldest filling that is asked to open, once the window is closed.
    void ShowNextEarned();
    void OpenEarned(EarnedItems items);
    Routine ShowNextWhenClosed();
    void RefreshOverlay();
    void ReplaceLoadingCharacter();
    Ref<Transition> ItemsWindow() const;
    void PopSlot(SceneObject& slot, int index, int slotCount, int& compensations, std::vector<ItemQty>& presented);
    Routine Present(ItemQty item);
    void ShowFullScreen(const ItemQty& item);

    static inline std::vector<std::string> loadings;
    static inline Ref<SceneObject> loadingChar;
    static inline std::vector<ItemQty> lastShowGetItems;
    /// The entry that each slot of the shown window was made for, as entries of 0 have none.
    static inline std::vector<ItemQty> slotEntries;
    /// The fillings not shown yet, oldest first.
    static inline std::deque<EarnedItems> earnedQueue;

    Ref<Transition> confirmationWindow;
    Ref<Label> questionText;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Transition> loading;
    Ref<SceneObject> loadingCharParent;
    Ref<Transition> messageWindow;
    Ref<Label> messageText;
    Ref<Button> okButton;
    Ref<Label> getItemTitleText;
    /// Holds the slots. Its parent's parent is the items-earned window.
    Ref<SceneObject> listItem;
    Ref<Button> okButtonItem;
    /// Shows a new skin or hero, with "Skin Portrait", "Front/Rarity" and "Front/Skin Name".
    Ref<SceneObject> fullScreenSkin;
    Ref<Canvas> canvas;
};
