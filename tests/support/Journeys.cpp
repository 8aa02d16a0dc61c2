/*
 * Drives the running game as a player would, by taps, held keys and waits, and chains small steps
 * into longer routes: from the title to the main menu, through the stage select into a stage, and
 * back by way of the results. Scene changes are waited out with AwaitScene, or with a condition
 * that also asks whether loading has ended, before the next tap. The windows that open by
 * themselves over the menu are found by one search for the topmost, which the closing steps share.
 * Fights are played either by the simple FightOn or by a TestPlayer, whose outcome comes back as
 * an Attempt.
 */
#include "support/Journeys.h"

#include <algorithm>
#include <functional>

#include "app/navigation/UIFunctions.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "platform/scene/World.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"
#include "support/Game.h"
#include "support/TestPlayer.h"

// The name alone is not enough: a scene counts as open only once loading has ended too. The second
// afterwards is always spent, so callers can tap right away.
void Journeys::AwaitScene(Game& game, const std::string& scene) {
    game.RunUntil(scene, [&] { return Scenes::ActiveName() == scene && !UIFunctions::IsLoading(); }, 20);
    game.Run(1);
}

// Looks for the prompt just once, half a second in. Without a prompt nothing is tapped and nothing
// fails.
void Journeys::SignInAsGuest(Game& game) {
    game.Run(0.5);
    if (game.CanTap("Sign In Prompt/Guest")) game.Tap("Sign In Prompt/Guest");
}

// Neither tap is conditional, so a conversation has to be on screen already; LeaveTitle and
// AwaitStage check for the "Dialogue" scene first. It does not wait for what follows, which is
// left to the caller.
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

// Unlike in QuitTutorial, the question is optional here, so it is looked for once after half a
// second. The scene that follows is not awaited; PlayStarted does that through LeaveFor.
void Journeys::LeaveStage(Game& game) {
    game.Tap("Top Right/Pause");
    game.Tap("Pause Window/Frame/Body/Answers/Main Menu");
    game.Run(0.5);
    if (game.CanTap("Confirmation/Frame/Body/Answers/Yes")) game.Tap("Confirmation/Frame/Body/Answers/Yes");
}

void Journeys::LeaveTitle(Game& game, bool asGuest, const std::string& language) {
    game.Run(1);
    // The English button stands for the whole choice of languages: if it is not seen, `language`
    // goes unused.
    if (game.Sees("English")) game.Tap(language);
    AwaitScene(game, "Start");
    if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
    game.Tap("Canvas/Start");
    if (asGuest) {
        SignInAsGuest(game);
    } else {
        // The guest's branch goes on without a prompt, but this one must see it first, since the
        // tap on Cancel is unconditional.
        game.RunUntil("the sign-in prompt", [&] { return game.CanTap("Sign In Prompt/Cancel"); });
        game.Tap("Sign In Prompt/Cancel");
    }
    // The title may lead to the menu or to the prologue, so the wait is for any loaded scene other
    // than "Start", and the name then decides.
    game.RunUntil("the title to close", [] { return Scenes::ActiveName() != "Start" && !UIFunctions::IsLoading(); });
    if (Scenes::ActiveName() == "Dialogue") SkipPrologue(game);
}

namespace {

/// Below the menu's windows, from the lowest: where the windows that open by themselves stand.
constexpr std::array selfOpening = {"Main Menu/Windows/Sign-in Window", "Main Menu/Windows/Event Sign-in Window",
                                    "Main Menu/Windows/Starter Pack Window", "Main Menu/Windows/Offers/Offer Windows"};

// Goes by the end of the name, so "Sign-in Window" and "Event Sign-in Window" both count, while
// the starter pack and the offers do not.
bool IsCalendar(const SceneObject& window) {
    return window.Name().ends_with("Sign-in Window");
}

/// The topmost window that opened by itself and is still up, of those that `which` accepts.
Ref<SceneObject> TopmostSelfOpened(const std::function<bool(const SceneObject&)>& which) {
    // Each match replaces the one before. As the places are listed from the lowest up, the last
    // match is the topmost: with a calendar and an offer both up, the offer is returned. A place
    // that does not exist is passed over, and null means that no window matched.
    Ref<SceneObject> found;
    for (const char* windows : selfOpening) {
        const Ref<SceneObject> place = World::Find(windows);
        if (!place) continue;
        place->Search(Inactive::skip, [&](SceneObject& window) {
            const bool opensItself = window.Name().starts_with("Offer Window ") ||
                                     window.Name() == "Starter Pack Window" || IsCalendar(window);
            if (opensItself && which(window) && window.IsActiveInHierarchy()) found = window;
            // A match is never final, because a window that comes later in the search lies higher.
            return false;
        });
    }
    return found;
}

// The half second is spent whether or not a calendar lies beneath, so callers need no pause of
// their own before they look again.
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

// `covered` is what the caller wants to reach. A calendar that contains it is no obstacle but the
// target itself, and closing it would take `covered` away.
bool Journeys::CloseCalendarOver(Game& game, SceneObject& covered) {
    const Ref<SceneObject> calendar = TopmostSelfOpened(IsCalendar);
    if (!calendar || covered.IsWithin(*calendar) || !game.CanTap(calendar->At("Frame/Close"))) return false;
    CloseWindow(game, calendar);
    return true;
}

void Journeys::ReachMenu(Game& game, bool asGuest, const std::string& language) {
    LeaveTitle(game, asGuest, language);
    AwaitScene(game, "Character Select");
    // What lies over the news goes first, then the news, then what lay under it, because a covered
    // button cannot be tapped.
    CloseFirstSights(game);
    if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
    // The calendars under the news close in the pause before the guide.
    CloseCalendarsWithin(game, guidePause);
    // No further wait: the call above has already spent guidePause, in which the guide shows
    // itself.
    SkipGuide(game, 0);
    // The first pass stops at a window that is covered, so one that lay under the news or the
    // guide gets its turn here.
    CloseFirstSights(game);
}

void Journeys::CloseCalendarsWithin(Game& game, double pause) {
    // Time is counted in frames of the game, so whatever the taps and steps below use up is taken
    // off the pause. At 60 frames a second, for instance, 18 frames would leave 0.2 of a pause of
    // 0.5.
    const int64_t start = game.Frames();
    const auto left = [&] { return pause - static_cast<double>(game.Frames() - start) / Game::framesPerSecond; };
    // A calendar that was tapped may stay active while it fades out. Without this list the search
    // would find it again and never get to the one beneath.
    std::vector<Ref<SceneObject>> closing;
    const auto open = [&](const SceneObject& window) {
        return IsCalendar(window) && std::ranges::find(closing, Ref(window)) == closing.end();
    };
    for (Ref<SceneObject> calendar = TopmostSelfOpened(open); calendar; calendar = TopmostSelfOpened(open)) {
        SceneObject& close = calendar->At("Frame/Close");
        // One that has only just shown itself is still sliding in; one above may still be fading out.
        while (left() > 0 && !game.CanTap(close)) game.Step();
        // The pause ran out with the button still covered. The calendars further down are left
        // alone too, since the search would only return this one again.
        if (!game.CanTap(close)) break;
        game.Tap(close);
        closing.push_back(calendar);
    }
    // The last tap can overrun the pause, which makes the rest negative; it is then taken as zero.
    game.Run(std::max(left(), 0.0));
}

// The wait stands in the loop's first part, so the guide is looked for only after it. Each page
// gets 0.6 seconds to give way to the next, and the first look without a "Next" ends the loop,
// also when no guide came at all.
void Journeys::SkipGuide(Game& game, double pause) {
    for (game.Run(std::max(pause, 0.0)); game.CanTap("Next"); game.Run(0.6)) game.Tap("Next");
}

void Journeys::OpenFirstStage(Game& game) {
    ReachMenu(game);
    StartFirstStage(game);
}

// Taps no chapter button and leaves the difficulty as it is, so it relies on the stage select
// opening on the map of chapter 1. StartStage is the way to other chapters.
void Journeys::StartFirstStage(Game& game) {
    game.Tap("Main Menu/Play");
    game.Tap("Chapter 1 Map/Stages/Stage 1");
    game.Tap("Stage Detail/Start");
    AwaitStage(game);
}

void Journeys::WinOnToTheMenu(Game& game) {
    game.RunUntil(
        "the end of the run",
        [&] {
            // The fight is played inside the condition: each check makes one move of FightOn and
            // then asks whether the run has ended.
            FightOn(game);
            return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
        },
        400);
    if (!GameController::instance->IsWinShowing()) throw std::runtime_error("The stage was lost");
    game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
    game.Tap("Win Window/Frame/Body/Answers/Main Menu");
    AwaitScene(game, "Character Select");
}

void Journeys::AwaitStage(Game& game) {
    game.RunUntil("the stage or its opening", [] {
        // A stage may open with a conversation of its own before the fight, so either scene ends
        // this wait. Waiting for "Main" alone would hang on the conversation.
        return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") SkipConversation(game);
    AwaitScene(game, "Main");
}

// `weapon` is the name of the weapon's tile in the grid. The slot comes first because the grid's
// choice is made for it, and each tap gets half a second to take effect.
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
        // Besides giving the next question time to appear, this closes calendars that might cover
        // it, which would end the loop too early.
        CloseCalendarsWithin(game, 0.5);
    }
}

void Journeys::ReachMenuQuietly(Game& game) {
    ReachMenu(game);
    game.Run(1);
    DeclineHeroScenes(game);
    // The heroes' questions can cover a window that opened by itself, at which the pass inside
    // ReachMenu stopped, so it is repeated once they are answered.
    CloseFirstSights(game);
}

void Journeys::ReachMenuAndEquip(Game& game, const std::array<std::string, 3>& weapons) {
    ReachMenuQuietly(game);
    game.Tap("Main Menu/Bottom Bar/Equipment");
    game.Run(0.5);
    // The array counts from 0 and the slots from 1, so weapons[0] goes into "Weapon 1".
    for (int slot = 0; slot < std::ssize(weapons); ++slot) Equip(game, slot + 1, weapons[slot]);
    game.PressBack();
    game.Run(0.5);
}

// There is no branch for a conversation on the way, so the intro has to be marked as watched
// beforehand, as RoguelikeTrail::SetUpRun does.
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

// Makes one short move and returns, so it has to be called again and again; the positions are read
// afresh each time. A bear further off than 4 is not aimed at: she just walks right, towards what
// the stage has ahead.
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
    // Depth is corrected first, when it is off by more than 0.6. A bear 2.5 to the right and 1
    // deeper in gets w for 0.15, d for 0.2 and then the attack.
    if (std::abs(to.z) > 0.6f) game.HoldKey(to.z > 0 ? Key::w : Key::s, 0.15);
    // A bear nearer than 1.8 still gets a press of 0.05 towards it, so that the last key before
    // the attack points her way at it.
    game.HoldKey(to.x > 0 ? Key::d : Key::a, std::abs(to.x) > 1.8f ? 0.2 : 0.05);
    game.Hold("Stage HUD/Attack", 0.6);
}

namespace {

/// The longest that a stage may take the test player, in seconds of play.
constexpr double stageLimit = 900;

bool InScene(const std::string& scene) {
    return Scenes::ActiveName() == scene && !UIFunctions::IsLoading();
}

// Needs a live GameController. PlayStarted therefore checks the instance first, because leaving a
// stage may have taken it away.
bool RunEnded() {
    return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
}

/// Plays the stage on screen to its end, `watch` looking on after each of her looks. A run that she cannot end in time
/// she gives up through the pause window.
Journeys::Attempt PlayToTheEnd(Game& game, const std::function<void(TestPlayer&)>& prepare,
                               const std::function<void()>& watch = {}) {
    TestPlayer player(game);
    if (prepare) prepare(player);
    try {
        player.PlayUntil(
            StageSpawner::stageData->id,
            [&] {
                // Called before the end is tested, so `watch` also sees the look at which the run
                // is over.
                if (watch) watch();
                return RunEnded();
            },
            stageLimit);
    } catch (const std::runtime_error& error) {
        // Running out of time is told from other errors only by how the message begins. If that
        // wording changes in TestPlayer, a run that takes too long is thrown on instead of being
        // given up.
        if (!std::string(error.what()).starts_with("Played ")) throw;
        // Timer and health are read before LeaveStage, while the stage is still there to ask.
        // `won` keeps its default of false.
        Journeys::Attempt late{.seconds = GameController::instance->ElapsedTime(),
                               .health = PlayerController::Instance()->unit->GetHealthPercent()};
        Journeys::LeaveStage(game);
        return late;
    }
    // The hero may be gone after a defeat, which counts as no health, and a value below zero is
    // raised to zero.
    const Ref<Unit> hero = PlayerController::Instance()->unit;
    return {.won = GameController::instance->IsWinShowing(),
            .seconds = GameController::instance->ElapsedTime(),
            .health = hero ? std::max(hero->GetHealthPercent(), 0.f) : 0};
}

/// From the end of a run through whatever conversation follows it to `scene`.
void LeaveFor(Game& game, const std::string& scene) {
    // Waiting for `scene` alone would never end if a conversation came first, since nothing would
    // skip it.
    game.RunUntil(scene + " or a conversation", [&] { return InScene(scene) || InScene("Dialogue"); });
    if (InScene("Dialogue")) Journeys::SkipConversation(game);
    Journeys::AwaitScene(game, scene);
}

}  // namespace

void Journeys::PlayPrologue(Game& game) {
    SkipConversation(game);
    // Conversations and fights alternate: the one skipped above leads into the first fight, the
    // next into the second, and the last one to the main menu.
    for (int fight = 0; fight < 2; ++fight) {
        AwaitScene(game, "Main");
        if (!PlayToTheEnd(game, {}).won) throw std::runtime_error("The prologue's fight was lost");
        // The results lead into the next part of the story by themselves.
        game.RunUntil("the story's next part", [] { return InScene("Dialogue"); }, 30);
        SkipConversation(game);
    }
    AwaitScene(game, "Character Select");
}

void Journeys::ClearGreetings(Game& game) {
    // A tutorial may wait a second before it shows.
    int quietLooks = 0;
    // Three looks in a row without anything to tap count as quiet. At 0.6 seconds each that is
    // 1.8, longer than the second a tutorial may wait. Sixty looks are the limit for a menu that
    // never settles.
    for (int look = 0; look < 60 && quietLooks < 3; ++look) {
        game.Run(0.6);
        // Counted as quiet in advance; a branch that taps something sets it back to 0 at the end
        // of the round, which the last branch skips.
        ++quietLooks;
        CloseFirstSights(game);
        if (game.CanTap("Announcement Window/OK")) {
            game.Tap("Announcement Window/OK");
        } else if (game.CanTap("Items Earned/Body/OK")) {
            game.Tap("Items Earned/Body/OK");
        } else if (game.CanTap("Full Screen Skin/Close")) {
            game.Tap("Full Screen Skin/Close");
        } else if (game.CanTap("Gacha Tutorial/Yes/Bubble/Answers/Next")) {
            game.Tap("Gacha Tutorial/Yes/Bubble/Answers/Next");
            // The prizes are only awaited here. The next look closes them through the branch for
            // earned items.
            game.RunUntil("the first pull's prizes", [&] { return game.CanTap("Items Earned/Body/OK"); }, 20);
        } else if (game.CanTap("Lodge Tutorial/Door/Bubble/Answers/Next")) {
            game.Tap("Lodge Tutorial/Door/Bubble/Answers/Next");
            VisitLodge(game);
        } else if (game.CanTap("Next")) {
            // The plain name comes after the two tutorials with buttons of their own, because
            // those need a follow-up that this branch does not give.
            game.Tap("Next");
        } else if (game.CanTap("Review Window/Later")) {
            game.Tap("Review Window/Later");
        } else if (game.CanTap("Confirmation/No")) {
            game.Tap("Confirmation/No");
        } else if (game.CanTap("Gacha Window/Close")) {
            game.Tap("Gacha Window/Close");
        } else {
            continue;
        }
        quietLooks = 0;
    }
    if (quietLooks >= 3) return;
    // The visible texts go into the message to show which greeting has no branch above or keeps
    // coming back.
    throw std::runtime_error("The main menu keeps greeting: " +
                             fmt::format("{}", fmt::join(game.VisibleTexts(), " | ")));
}

void Journeys::VisitLodge(Game& game) {
    game.Run(0.6);
    CloseFirstSights(game);
    game.Tap("Right Dock/Lodge");
    // The lodge may open with a conversation, so both scenes end the wait, and only the
    // conversation needs skipping.
    game.RunUntil("the lodge or its opening", [] { return InScene("Lodge") || InScene("Dialogue"); });
    if (InScene("Dialogue")) SkipConversation(game);
    AwaitScene(game, "Lodge");
    game.Tap("Controls/Back");
    AwaitScene(game, "Character Select");
}

Journeys::Attempt Journeys::PlayStoryStage(Game& game, const std::string& stage,
                                           const std::function<void(TestPlayer&)>& prepare) {
    // "2-7" splits into "2" and "7", which gives the button "Chapter 2 Map/Stages/Stage 7". An id
    // without a hyphen would be used whole for both, as npos + 1 wraps round to 0.
    const size_t hyphen = stage.find('-');
    const std::string chapter = stage.substr(0, hyphen);
    const std::string number = stage.substr(hyphen + 1);
    return PlayStage(game, "Stage Select Window/Chapters/Chapter " + chapter,
                     fmt::format("Chapter {} Map/Stages/Stage {}", chapter, number), stage, prepare);
}

std::string Journeys::StageButton(const std::string& stage) {
    const std::string chapter = StageSpawner::GetChapter(stage);
    const int number = StageSpawner::GetStage(stage);
    // The check for an empty chapter is needed because all_of is true for an empty range. A
    // chapter in letters fails the test for digits and goes to the plain list below.
    if (!chapter.empty() && std::ranges::all_of(chapter, [](char c) { return std::isdigit(c) != 0; }))
        return fmt::format("Chapter {} Map/Stages/Stage {}", chapter, number);
    return fmt::format("Story Stage Window/Grid/Stage {}", number);
}

void Journeys::AwaitStageDetail(Game& game, const std::string& stage) {
    game.RunUntil("the detail of stage " + stage, [&] {
        // A visible detail is not enough, as it could still be showing the stage chosen before;
        // the id has to match too.
        const Ref<StageSelect> select = World::FindComponent<StageSelect>();
        const Ref<SceneObject> detail = World::Find("Stage Detail");
        return select && select->StageId() == stage && detail && detail->IsActiveInHierarchy();
    });
}

void Journeys::StartStoryStage(Game& game, const std::string& stage) {
    const size_t hyphen = stage.find('-');
    const std::string chapter = stage.substr(0, hyphen);
    StartStage(game, "Stage Select Window/Chapters/Chapter " + chapter,
               fmt::format("Chapter {} Map/Stages/Stage {}", chapter, stage.substr(hyphen + 1)), stage);
}

void Journeys::StartStage(Game& game, const std::string& chapterButton, const std::string& stageButton,
                          const std::string& stage) {
    game.Tap("Main Menu/Play");
    game.Run(0.5);
    game.Tap(chapterButton);
    game.Run(0.5);
    game.Tap(stageButton);
    AwaitStageDetail(game, stage);
    game.Run(0.3);
    // The difficulty is static and so outlives a visit to the stage select. Its button is tapped
    // only when another one is set, and only now that the detail it belongs to is open.
    if (StageSelect::difficulty != Difficulty::easy) game.Tap("Stage Detail/Frame/Body/Page/Info/Difficulties/Easy");
    game.Tap("Stage Detail/Start");
}

void Journeys::EnterStoryStage(Game& game, const std::string& stage) {
    StartStoryStage(game, stage);
    AwaitStage(game);
    // Can be asked only after AwaitStage, when the stage's data belongs to what has opened.
    if (StageSpawner::stageData->id != stage) throw std::runtime_error("Stage " + stage + " did not open");
}

Journeys::Attempt Journeys::PlayStage(Game& game, const std::string& chapterButton, const std::string& stageButton,
                                      const std::string& stage, const std::function<void(TestPlayer&)>& prepare) {
    StartStage(game, chapterButton, stageButton, stage);
    return PlayStarted(game, stage, prepare);
}

Journeys::Attempt Journeys::PlayStarted(Game& game, const std::string& stage,
                                        const std::function<void(TestPlayer&)>& prepare,
                                        const std::function<void()>& watch) {
    AwaitStage(game);
    // Checked before the fight, so that a wrong stage fails at once and not after up to 900
    // seconds of play.
    if (StageSpawner::stageData->id != stage) throw std::runtime_error("Stage " + stage + " did not open");
    const Attempt attempt = PlayToTheEnd(game, prepare, watch);
    // Neither won nor ended means that she gave the run up in PlayToTheEnd. LeaveStage has already
    // tapped its way out, so there are no results to wait for.
    if (!attempt.won && (!GameController::instance || !RunEnded())) {
        LeaveFor(game, "Character Select");
        return attempt;
    }
    const std::string answers =
        attempt.won ? "Win Window/Frame/Body/Answers/Main Menu" : "Game Over Window/Frame/Body/Answers/Main Menu";
    // The stage's closing conversation may come before its results, or after them.
    for (int step = 0; step < 4 && !InScene("Character Select"); ++step) {
        // If the results come first, one round taps them away and the next skips the conversation;
        // the menu then ends the loop. In the other order the rounds simply swap.
        game.RunUntil(
            "the results or the story",
            [&] { return game.CanTap(answers) || InScene("Dialogue") || InScene("Character Select"); }, 60);
        if (InScene("Dialogue")) {
            SkipConversation(game);
            // Without this wait the next round could find the same conversation still open and try
            // to skip it twice.
            game.RunUntil("the end of the conversation", [] { return !InScene("Dialogue"); });
        } else if (game.CanTap(answers)) {
            game.Tap(answers);
            // Gives the results time to go, so that the next round does not tap them again.
            game.Run(0.5);
        }
    }
    AwaitScene(game, "Character Select");
    return attempt;
}
