#include "soak/Monkey.h"

#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "platform/core/Text.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/RectTransform.h"
#include "service/Service.h"
#include "support/Game.h"
#include "support/ScreenReader.h"

namespace {

constexpr size_t recentKept = 40;
constexpr int longestPause = 20;
/// How long, in seconds of play, a player waits for a loading screen or an overlay before calling the game stuck;
/// a request that the service held back ends by its time-out of 60 s.
constexpr double longestLoading = 150;
constexpr int mostWaysOut = 120;

/// Where the service's routes begin, for faults that strike some of them.
constexpr std::array faultyPaths = {
    "/", "/sheets/", "/time", "/backend/", "/backend/Client/", "/backend/Object/", "/content/", "/pictures/"};
constexpr std::array faults = {Service::Fault::none, Service::Fault::down,    Service::Fault::fail,
                               Service::Fault::hang, Service::Fault::rubbish, Service::Fault::garbled};
constexpr std::array faultNames = {"none", "down", "fail", "hang", "rubbish", "garbled"};

/// The ways out of a screen that a player takes before the back key, by their paths; some come in pairs, a button
/// and the answer to the question that it asks.
constexpr std::array waysOut = {
    "Message/OK",
    "Confirmation/Frame/Body/Answers/Yes",
    "Dialogue/Skip",
    "Top Right/Pause",
    "Pause Window/Frame/Body/Answers/Main Menu",
    "Win Window/Frame/Body/Answers/Main Menu",
    "Game Over Window/Frame/Body/Answers/Main Menu",
    "Privacy Notice/Accept",
    "Canvas/Start",
    "Sign In Prompt/Cancel",
    "English",
};
/// The names of buttons that close or move on, for screens that the back key leaves as they are.
constexpr std::array closingNames = {"Close", "OK", "Cancel", "No", "Back", "Next", "Skip", "Continue", "Home"};

bool Overlaid() {
    return UIFunctions::IsLoading() || !PopUp::Loadings().empty();
}

}  // namespace

Monkey::Monkey(Game& game, int seed) : game(game), random(seed) {}

void Monkey::Act() {
    ++steps;
    const float roll = random.Value();
    if (roll < 0.45f) {
        TapSomething();
    } else if (roll < 0.62f) {
        TapAnywhere();
    } else if (roll < 0.77f) {
        DragAnywhere();
    } else if (roll < 0.87f) {
        Note("back");
        game.PressBack();
    } else if (roll < 0.875f && AtMenu(game)) {
        IntoAStage();
    } else {
        const int frames = random.Range(30, 180);
        Note(fmt::format("wait {} frames", frames));
        game.Step(frames);
    }
    game.Step(random.Range(1, longestPause));
    Upset();
}

void Monkey::TapSomething() {
    const std::vector<Ref<SceneObject>> touchables = game.Touchables();
    if (touchables.empty()) return TapAnywhere();
    const Ref<SceneObject> chosen = random.Pick(touchables);
    // Leaving the game ends the launch, so it seldom agrees to.
    if (Text::Contains(chosen->Path(), "Quit Window/") && chosen->Name() == "Yes" && random.Value() < 0.9f) return;
    Note("tap " + chosen->Path());
    game.TapAt(ScreenReader::VisibleRect(*chosen).Center());
}

// Four taps in a row that lead somewhere are beyond chance, and the stages are where most of the game is.
void Monkey::IntoAStage() {
    Note("into a stage");
    try {
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        std::vector<Ref<SceneObject>> stages = game.Touchables();
        std::erase_if(stages, [](const Ref<SceneObject>& stage) { return !stage->Name().starts_with("Stage "); });
        if (stages.empty()) return;
        const Ref<SceneObject> stage = random.Pick(stages);
        Note("tap " + stage->Path());
        game.TapAt(ScreenReader::VisibleRect(*stage).Center());
        game.Run(0.5);
        game.Tap("Stage Detail/Start");
    } catch (const std::exception& error) {
        Note(std::string("missed: ") + error.what());
    }
}

void Monkey::TapAnywhere() {
    const Vec2 point(random.Range(0.f, Screen::Size().x), random.Range(0.f, Screen::Size().y));
    Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
    game.TapAt(point);
}

void Monkey::DragAnywhere() {
    const Vec2 from(random.Range(0.f, Screen::Size().x), random.Range(0.f, Screen::Size().y));
    const Vec2 by(random.Range(-600.f, 600.f), random.Range(-400.f, 400.f));
    const double seconds = random.Range(0.05f, 0.6f);
    Note(fmt::format("drag from {:.0f}, {:.0f} by {:.0f}, {:.0f} in {:.2f} s", from.x, from.y, by.x, by.y, seconds));
    game.PressAt(from);
    game.MoveFinger(by, seconds);
    game.Release();
}

void Monkey::Upset() {
    if (random.Value() < 1 / 150.f) {
        const int fault = random.Range(0, static_cast<int>(faults.size()));
        const char* path = random.Pick(faultyPaths);
        Note(fmt::format("the service turns {} at {}", faultNames[fault], path));
        game.GetService().SetFault(faults[fault], path);
    }
    if (random.Value() < 1 / 200.f) JumpClocks();
}

void Monkey::JumpClocks() {
    ManualClock& device = game.GetInstall().DeviceClock();
    const float roll = random.Value();
    if (roll < 0.5f) {
        // The phone lay in a pocket for a while.
        const TimeSpan span = TimeSpan::FromMinutes(random.Range(1, 4 * 24 * 60));
        Note(fmt::format("{} minutes pass", span.TotalMinutes()));
        game.SkipTime(span);
    } else if (roll < 0.8f) {
        // The player sets the device's date, back or ahead.
        const TimeSpan span = TimeSpan::FromHours(random.Range(-72, 72));
        Note(fmt::format("the device's date moves by {} hours", span.TotalHours()));
        device.SetUtcNow(device.UtcNow() + span);
    } else {
        const TimeSpan span = TimeSpan::FromMinutes(random.Range(-600, 600));
        Note(fmt::format("the service's clock moves by {} minutes", span.TotalMinutes()));
        game.GetService().SetUtcNow(game.GetService().UtcNow() + span);
    }
}

bool Monkey::AtMenu(Game& game) {
    return Scenes::ActiveName() == "Character Select" && !Overlaid() && game.CanTap("Main Menu/Bottom Bar/Equipment");
}

std::string Monkey::ReturnToMenu() {
    game.GetService().SetFault(Service::Fault::none);
    Note("the service is well again; back to the menu");
    double loading = 0;
    for (int tries = 0; tries < mostWaysOut; ++tries) {
        if (AtMenu(game)) return "";
        if (Overlaid()) {
            game.Run(1);
            if ((loading += 1) > longestLoading) return "a loading screen or overlay that stays: " + Screen();
            --tries;
            continue;
        }
        try {
            if (!TakeWayOut()) game.PressBack();
        } catch (const std::exception& error) {
            Note(std::string("missed: ") + error.what());
        }
        game.Run(0.6);
    }
    return "no way back to the main menu: " + Screen();
}

bool Monkey::TakeWayOut() {
    for (const char* way : waysOut) {
        if (!game.CanTap(way)) continue;
        Note(std::string("way out: ") + way);
        game.Tap(way);
        return true;
    }
    // A question of a conversation is answered, as nothing else moves it on.
    for (const Ref<SceneObject>& touchable : game.Touchables()) {
        if (!Text::Contains(touchable->Path(), "Dialogue/Choices/")) continue;
        Note("way out: " + touchable->Path());
        game.TapAt(ScreenReader::VisibleRect(*touchable).Center());
        return true;
    }
    // Every third try, in case the back key is not heard here.
    if (random.Range(0, 3) != 0) return false;
    for (const Ref<SceneObject>& touchable : game.Touchables()) {
        if (std::ranges::find(closingNames, touchable->Name()) == closingNames.end() &&
            std::ranges::find(closingNames, ScreenReader::TextOf(*touchable)) == closingNames.end()) {
            continue;
        }
        Note("way out: " + touchable->Path());
        game.TapAt(ScreenReader::VisibleRect(*touchable).Center());
        return true;
    }
    return false;
}

std::string Monkey::Screen() const {
    return fmt::format("scene \"{}\", loading {}, overlays [{}], texts: {}", Scenes::ActiveName(),
                       UIFunctions::IsLoading(), Text::Join(PopUp::Loadings(), ", "),
                       Text::Join(game.VisibleTexts(), " | "));
}

void Monkey::Note(std::string step) {
    // The way back repeats itself when it is stuck; the steps that led there matter more.
    for (const size_t back : {1, 2}) {
        if (recent.size() >= back && recent[recent.size() - back].step == step &&
            recent[recent.size() - back].at == steps) {
            ++recent[recent.size() - back].times;
            return;
        }
    }
    recent.push_back({steps, std::move(step)});
    if (recent.size() > recentKept) recent.pop_front();
}

std::string Monkey::Recent() const {
    std::string lines;
    for (const Step& step : recent) {
        lines +=
            fmt::format("{}: {}{}\n", step.at, step.step, step.times > 1 ? fmt::format(" ({} times)", step.times) : "");
    }
    return lines;
}
