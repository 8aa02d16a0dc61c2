#include "support/Journeys.h"

#include <algorithm>
#include <functional>

#include "app/navigation/UIFunctions.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "platform/scene/World.h"
#include "stages/run/GameController.h"
#include "support/Game.h"

void Journeys::AwaitScene(Game& game, const std::string& scene) {
    game.RunUntil(scene, [&] { return Scenes::ActiveName() == scene && !UIFunctions::IsLoading(); }, 20);
    game.Run(1);
}

void Journeys::SignInAsGuest(Game& game) {
    game.Run(0.5);
    if (game.CanTap("Sign In Prompt/Guest")) game.Tap("Sign In Prompt/Guest");
}

void Journeys::SkipConversation(Game& game) {
    game.Tap("Dialogue/Skip");
    game.Tap("Confirmation/Frame/Body/Answers/Yes");
}

void Journeys::SkipPrologue(Game& game) {
    SkipConversation(game);
    AwaitScene(game, "Main");
    QuitTutorial(game);
}

void Journeys::QuitTutorial(Game& game) {
    // The pause button shows once the hero has walked in.
    game.RunUntil("the pause button", [&] { return game.CanTap("Top Right/Pause"); });
    game.Tap("Top Right/Pause");
    game.Tap("Pause Window/Frame/Body/Answers/Main Menu");
    game.Tap("Confirmation/Frame/Body/Answers/Yes");
}

void Journeys::LeaveTitle(Game& game, bool asGuest) {
    game.Run(1);
    if (game.Sees("English")) game.Tap("English");
    AwaitScene(game, "Start");
    if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
    game.Tap("Canvas/Start");
    if (asGuest) {
        SignInAsGuest(game);
    } else {
        game.RunUntil("the sign-in prompt", [&] { return game.CanTap("Sign In Prompt/Cancel"); });
        game.Tap("Sign In Prompt/Cancel");
    }
    game.RunUntil("the title to close", [] { return Scenes::ActiveName() != "Start" && !UIFunctions::IsLoading(); });
    if (Scenes::ActiveName() == "Dialogue") SkipPrologue(game);
}

namespace {

/// Below the menu's windows, from the lowest: where the windows that open by themselves stand.
constexpr std::array selfOpening = {"Main Menu/Windows/Sign-in Window", "Main Menu/Windows/Event Sign-in Window",
                                    "Main Menu/Windows/Starter Pack Window", "Main Menu/Windows/Offers/Offer Windows"};

bool IsCalendar(const SceneObject& window) {
    return window.Name().ends_with("Sign-in Window");
}

/// The topmost window that opened by itself and is still up, of those that `which` accepts.
Ref<SceneObject> TopmostSelfOpened(const std::function<bool(const SceneObject&)>& which) {
    Ref<SceneObject> found;
    for (const char* windows : selfOpening) {
        const Ref<SceneObject> place = World::Find(windows);
        if (!place) continue;
        place->Search(Inactive::skip, [&](SceneObject& window) {
            const bool opensItself = window.Name().starts_with("Offer Window ") ||
                                     window.Name() == "Starter Pack Window" || IsCalendar(window);
            if (opensItself && which(window) && window.IsActiveInHierarchy()) found = window;
            return false;
        });
    }
    return found;
}

void CloseWindow(Game& game, const Ref<SceneObject>& window) {
    game.Tap(window->At("Frame/Close"));
    // The calendars beneath close in the same pause, as soon as this one no longer covers them.
    Journeys::CloseCalendarsWithin(game, 0.5);
}

}  // namespace

void Journeys::CloseFirstSights(Game& game) {
    const auto any = [](const SceneObject&) { return true; };
    // What covers them, a question or a tutorial, is the caller's to answer first.
    for (Ref<SceneObject> window = TopmostSelfOpened(any); window && game.CanTap(window->At("Frame/Close"));
         window = TopmostSelfOpened(any)) {
        CloseWindow(game, window);
    }
}

bool Journeys::CloseCalendarOver(Game& game, SceneObject& covered) {
    const Ref<SceneObject> calendar = TopmostSelfOpened(IsCalendar);
    if (!calendar || covered.IsWithin(*calendar) || !game.CanTap(calendar->At("Frame/Close"))) return false;
    CloseWindow(game, calendar);
    return true;
}

void Journeys::ReachMenu(Game& game, bool asGuest) {
    LeaveTitle(game, asGuest);
    AwaitScene(game, "Character Select");
    CloseFirstSights(game);
    if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
    // The calendars under the news close in the pause before the guide.
    CloseCalendarsWithin(game, guidePause);
    SkipGuide(game, 0);
    CloseFirstSights(game);
}

void Journeys::CloseCalendarsWithin(Game& game, double pause) {
    const int64_t start = game.Frames();
    const auto left = [&] { return pause - static_cast<double>(game.Frames() - start) / Game::framesPerSecond; };
    std::vector<Ref<SceneObject>> closing;
    const auto open = [&](const SceneObject& window) {
        return IsCalendar(window) && std::ranges::find(closing, Ref(window)) == closing.end();
    };
    for (Ref<SceneObject> calendar = TopmostSelfOpened(open); calendar; calendar = TopmostSelfOpened(open)) {
        SceneObject& close = calendar->At("Frame/Close");
        // One that has only just shown itself is still sliding in; one above may still be fading out.
        while (left() > 0 && !game.CanTap(close)) game.Step();
        if (!game.CanTap(close)) break;
        game.Tap(close);
        closing.push_back(calendar);
    }
    game.Run(std::max(left(), 0.0));
}

void Journeys::SkipGuide(Game& game, double pause) {
    for (game.Run(std::max(pause, 0.0)); game.CanTap("Next"); game.Run(0.6)) game.Tap("Next");
}

void Journeys::OpenFirstStage(Game& game) {
    ReachMenu(game);
    StartFirstStage(game);
}

void Journeys::StartFirstStage(Game& game) {
    game.Tap("Main Menu/Play");
    game.Tap("Chapter 1 Map/Stages/Stage 1");
    game.Tap("Stage Detail/Start");
    AwaitStage(game);
}

void Journeys::AwaitStage(Game& game) {
    game.RunUntil("the stage or its opening", [] {
        return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") SkipConversation(game);
    AwaitScene(game, "Main");
}

void Journeys::Equip(Game& game, int slot, const std::string& weapon) {
    game.Tap(fmt::format("Equipment Window/Weapon Slots/Weapon {}", slot));
    game.Run(0.5);
    game.Tap("Grid/Viewport/Content/" + weapon);
    game.Run(0.5);
    game.Tap("Equipment Window/Actions/Equip");
    game.Run(0.5);
}

void Journeys::DeclineHeroScenes(Game& game) {
    while (game.CanTap("Confirmation/No")) {
        game.Tap("Confirmation/No");
        CloseCalendarsWithin(game, 0.5);
    }
}

void Journeys::ReachMenuAndEquip(Game& game, const std::array<std::string, 3>& weapons) {
    ReachMenu(game);
    game.Run(1);
    DeclineHeroScenes(game);
    CloseFirstSights(game);
    game.Tap("Main Menu/Bottom Bar/Equipment");
    game.Run(0.5);
    for (int slot = 0; slot < std::ssize(weapons); ++slot) Equip(game, slot + 1, weapons[slot]);
    game.PressBack();
    game.Run(0.5);
}

void Journeys::OpenRoguelikeMap(Game& game) {
    ReachMenu(game);
    game.Tap("Right Dock/Roguelike");
    AwaitScene(game, "Roguelike");
    game.Tap("Landing Panel/Enter");
    game.Tap("Main Panel/Doors/Set Out");
    game.Run(1);
}

Ref<Unit> Journeys::NearestBear() {
    std::vector<Ref<Unit>> bears = GameController::Units(Alliance::enemy);
    return GameController::CheckClosestUnit(PlayerController::Instance()->Self().Position(), bears);
}

void Journeys::FightOn(Game& game) {
    const Ref<Unit> bear = NearestBear();
    const Vec3 hero = PlayerController::Instance()->Self().Position();
    if (!bear || glm::distance(bear->Self().Position(), hero) > 4) {
        game.HoldKey(Key::d, 0.4);
        // Whatever stops her on the way, a crate say, is broken open.
        if (PlayerController::Instance()->Self().Position().x - hero.x < 0.2f) game.Hold("Stage HUD/Attack", 0.6);
        return;
    }
    const Vec3 to = bear->Self().Position() - hero;
    if (std::abs(to.z) > 0.6f) game.HoldKey(to.z > 0 ? Key::w : Key::s, 0.15);
    game.HoldKey(to.x > 0 ? Key::d : Key::a, std::abs(to.x) > 1.8f ? 0.2 : 0.05);
    game.Hold("Stage HUD/Attack", 0.6);
}
