/*
 * Drives the running game from window to window and records a test failure for whatever a player
 * should not meet there. A visit goes through Stop, which turns an exception into a reported
 * failure; inside it a window is opened, waited for, looked at and closed by the back key. Look
 * does the checking of texts and leaves the screenshot. MakeLateGameSave stands apart: in a launch
 * of its own it fills the save data that a later walk can start from.
 */
#include "support/Walk.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/scene/World.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "story/ConversationParser.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

/// What a player near the end has put by.
constexpr int lateGold = 250000;
constexpr int lateMuffins = 5000;
constexpr int lateItemCount = 40;
constexpr int lateLevel = 35;
constexpr int lateBond = 5;
/// What the leader carries into the last chapter.
const std::array<std::string, 3> lateWeapons{"melee_t3", "ar_t3", "rpg_t2"};
/// A clear's seconds on each difficulty, as a good player's.
const std::vector<float> lateTimes{95, 120, 150};

// A window that is gone and one that is merely hidden, by itself or through a parent, both count
// as closed.
bool IsOpen(const std::string& window) {
    const Ref<SceneObject> found = World::Find(window);
    return found && found->IsActiveInHierarchy();
}

}  // namespace

Walk::Walk(Game& game, const std::string& save, const std::string& language, const std::string& shape)
    : game(game), prefix(fmt::format("walk/{} {} {} ", save, language, shape)) {}

// The trace adds the screen's name to every failure recorded below. ExpectTranslated and
// ExpectNoRawIds record failures without ending the look, so their findings do not cost the
// screenshot.
void Walk::Look(const std::string& screen) {
    SCOPED_TRACE(screen);
    game.Run(0.6);
    game.ExpectTidyText();
    ExpectTranslated();
    ExpectNoRawIds();
    game.Screenshot(prefix + screen);
}

// The set of ids is built at the first call and kept for the whole process, so the stage sheet and
// the items must be loaded by then.
void Walk::ExpectNoRawIds() const {
    // A stage of a numbered chapter goes by its id ("2-7"), which is its name; one of a named chapter does not.
    static const std::set<std::string> ids = [] {
        std::set<std::string> all;
        for (const std::shared_ptr<StageData>& row : SHVAsset::Main().GetSheet<StageData>()) {
            const std::string chapter = StageSpawner::GetChapter(row->id);
            // An empty chapter passes all_of as well, so a row without one is left out just as a
            // numbered chapter is.
            if (!std::ranges::all_of(chapter, [](char c) { return std::isdigit(c) != 0; })) all.insert(row->id);
        }
        for (const Ref<Item>& item : Inventory::AllItemsArray()) all.insert(item->Id());
        return all;
    }();
    for (const std::string& text : game.VisibleTexts()) {
        if (ids.contains(text)) ADD_FAILURE() << "\"" << text << "\" is shown by its id, not by a name";
        const std::string row = LanguageController::GetText(text);
        // A shown text that is itself a key finds a row that differs from it. A row whose text
        // equals its own id is accepted.
        if (!row.empty() && row != text) ADD_FAILURE() << "\"" << text << "\" is the id of its text, not \"" << row << "\"";
    }
}

void Walk::ExpectTranslated() const {
    if (LanguageController::CurrentLanguage() == LanguageType::EN) return;
    static constexpr const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
    for (const std::string& text : game.VisibleTexts()) {
        const std::string translated = LanguageController::Translate(text);
        // Only a text that Translate would change is reported, so names and numbers that come back
        // unchanged pass.
        if (translated != text)
            ADD_FAILURE() << "\"" << text << "\" is shown in English, not as \"" << translated << "\"";
        for (const char* month : months)
            if (Text::Contains(text, month)) ADD_FAILURE() << "\"" << text << "\" names a month in English";
        if (Text::Contains(text, " AM") || Text::Contains(text, " PM"))
            ADD_FAILURE() << "\"" << text << "\" tells the time on an English clock";
    }
}

// Stops nest: a page that fails inside a window is caught by its own Stop, and the window around
// it still goes on to its back key check. The suffix on the picture's name keeps it apart from the
// one that Look may already have taken.
void Walk::Stop(const std::string& screen, const std::function<void()>& stop) {
    try {
        stop();
    } catch (const std::exception& error) {
        ADD_FAILURE() << screen << ": " << error.what();
        game.Screenshot(prefix + screen + " (failed)");
    }
}

// The tap is handed on as the opening step rather than made here, so that what it throws is caught
// by Stop and reported under this screen.
void Walk::Window(const std::string& screen, const Target& door, const std::string& window,
                  const std::function<void()>& inside) {
    Window(screen, [&] { game.Tap(door); }, window, inside);
}

void Walk::WindowIfShown(const std::string& screen, const Target& door, const std::string& window) {
    // The door is asked for once, with no waiting, so the screen that holds it must already be
    // laid out.
    if (game.CanTap(door)) Window(screen, door, window);
}

void Walk::Window(const std::string& screen, const std::function<void()>& open, const std::string& window,
                  const std::function<void()>& inside) {
    Stop(screen, [&] {
        open();
        // When the window does not open in time this throws, and the look, `inside` and the back
        // key are all skipped.
        game.RunUntil(window, [&] { return IsOpen(window); }, 5);
        Look(screen);
        // `inside` must leave this window foremost, because a single press of the back key has to
        // close it.
        if (inside) inside();
        ExpectBackCloses(window);
    });
}

void Walk::ExpectBackCloses(const std::string& window) {
    game.PressBack();
    try {
        game.RunUntil(window + " to close", [&] { return !IsOpen(window); }, 3);
    } catch (const std::exception&) {
        // The failure is recorded here, and the close button then clears the way for the next
        // stop. The second wait is outside the try, so a window that stays open even then throws
        // to the caller.
        ADD_FAILURE() << "the back key leaves " << window << " open";
        if (game.CanTap(window + "/Frame/Close")) game.Tap(window + "/Frame/Close");
        game.RunUntil(window + " to close", [&] { return !IsOpen(window); }, 3);
    }
}

void Walk::Tabs(const std::string& screen, std::initializer_list<const char*> tabs) {
    for (const char* tab : tabs) {
        // Each tab has a Stop of its own, so one that fails does not keep the others from being
        // looked at.
        Stop(fmt::format("{} {}", screen, tab), [&] {
            game.Tap(tab);
            Look(fmt::format("{} {}", screen, tab));
        });
    }
}

void Walk::EachOf(const std::string& screen, const std::string& parent) {
    const Ref<SceneObject> holder = World::Find(parent);
    if (!holder) return ADD_FAILURE() << screen << ": no " << parent;
    int shown = 0;
    for (const Ref<SceneObject>& child : holder->Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        // Only shown children are numbered: with the first of three hidden, the other two become
        // pages 1 and 2.
        const std::string page = fmt::format("{} {}", screen, ++shown);
        Stop(page, [&] {
            game.Tap(Target(child));
            Look(page);
        });
    }
}

void Walk::MakeLateGameSave(Install& install, const std::string& language) {
    // ReachMenu comes first, because the current save data is dereferenced straight after it.
    const bool made = install.Launch([&](Game& game) {
        Journeys::ReachMenu(game, true, language);
        SaveDataSecure& save = *DataStorage::currentData;
        for (const std::shared_ptr<StageData>& row : SHVAsset::Main().GetSheet<StageData>()) {
            // One time for each difficulty, so every stage counts as cleared in 95, 120 and 150
            // seconds.
            save.stageResults[row->id] = lateTimes;
        }
        for (const Ref<Item>& item : Inventory::AllItemsArray()) Inventory::AddItem(item->Id(), lateItemCount);
        for (auto& [hero, progress] : save.charactersProgress) {
            progress.level = lateLevel;
            progress.bondLevel = lateBond;
        }
        // The tutorials, the review question and the stories are behind such a player.
        save.firstGacha = true;
        save.reviewAsked = true;
        if (ConversationParser::allConversations) {
            for (const auto& [name, conversation] : *ConversationParser::allConversations) {
                Lists::AddUnique(save.conversationsWatched, name);
            }
        }
        DataStorage::AddGold(lateGold);
        save.muffin += lateMuffins;
        DataStorage::Save();
        game.Tap("Main Menu/Bottom Bar/Equipment");
        game.Run(0.5);
        // Equip counts slots from 1, so "melee_t3" goes to slot 1 and "rpg_t2" to slot 3. The
        // weapons must be owned by now, which the loop over all items sees to.
        for (int slot = 0; slot < std::ssize(lateWeapons); ++slot) Journeys::Equip(game, slot + 1, lateWeapons[slot]);
        game.PressBack();
        game.Run(1);
        // Without the list of stories the marking above is skipped silently; this makes that a
        // failure.
        EXPECT_TRUE(ConversationParser::allConversations) << "the stories to mark as watched";
    });
    ASSERT_TRUE(made) << "the late-game save";
}
