#pragma once

#include <functional>
#include <string>

#include "support/Hands.h"

class Game;
class Install;

/// A look at every screen on a way through the game, as a tester who opens each one does: each must read tidily and
/// must let the player out again, and each leaves a screenshot under "walk/", named for the save, the language and
/// the shape of the screen. A stop that fails is reported and the walk goes on from the main menu's state.
class Walk {
public:
    /// The shapes of screen that the walk is taken at, by name.
    struct Shape {
        const char* name;
        Vec2 size;
    };
    static constexpr Shape shapes[] = {{"16x9", {1280, 720}}, {"4x3", {1024, 768}}, {"21x9", {1680, 720}}};
    /// The languages, by the code the screenshots use and the name that the language's own button shows.
    struct Language {
        const char* code;
        const char* name;
    };
    static constexpr Language languages[] = {{"EN", "English"}, {"ES", "Español"}, {"JP", "日本語"}};

    Walk(Game& game, const std::string& save, const std::string& language, const std::string& shape);

    /// Lets the screen settle, fails for each untidy text on it and leaves its screenshot.
    void Look(const std::string& screen);
    /// Runs `stop`, reporting what it throws as a failure of `screen`, so that the walk goes on.
    void Stop(const std::string& screen, const std::function<void()>& stop);
    /// Opens a window through its door, looks at it and, with `inside`, further into it, and leaves it by the back key,
    /// which must close it.
    void Window(const std::string& screen, const Target& door, const std::string& window,
                const std::function<void()>& inside = {});
    /// The same for a window that `open` opens.
    void Window(const std::string& screen, const std::function<void()>& open, const std::string& window,
                const std::function<void()>& inside = {});
    /// A window through its door only where the door is shown: for doors that come and go with the season.
    void WindowIfShown(const std::string& screen, const Target& door, const std::string& window);
    /// Presses the back key, which must close `window`; where it does not, fails and leaves by the close button.
    void ExpectBackCloses(const std::string& window);
    /// Taps each tab of an open window and looks at the page that it shows.
    void Tabs(const std::string& screen, std::initializer_list<const char*> tabs);

    /// Taps each shown child of `parent` in turn, tabs that the game lays out for itself, and looks at what each shows.
    void EachOf(const std::string& screen, const std::string& parent);

    /// In its own launch, builds the record of a player near the end of the campaign through the game's own calls:
    /// every stage row cleared on every difficulty, every item owned, the heroes raised, the stories watched and a
    /// purse to spend, in `language`.
    static void MakeLateGameSave(Install& install, const std::string& language);

private:
    /// Fails for each text on the screen that is English although its row has the walker's language.
    void ExpectTranslated() const;
    /// Fails for each text on the screen that is an id where a player should read a name: a stage of a named chapter,
    /// an item, or a row of "Language Data" shown by its id.
    void ExpectNoRawIds() const;

    Game& game;
    std::string prefix;
};
