#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/core/Ref.h"

class Game;
class SceneObject;
class TestPlayer;
class Unit;

/// Steps that many journeys share.
namespace Journeys {

/// Plays until `scene` is open and has had a second to settle.
void AwaitScene(Game& game, const std::string& scene);
/// Takes the prompt's guest sign-in, when the prompt is open.
void SignInAsGuest(Game& game);
/// Skips the conversation on screen to its end, answering yes to the question.
void SkipConversation(Game& game);
/// Skips the prologue on screen, which leads into the first fight, and quits that to the main menu, agreeing to skip
/// the rest of the prologue and the tutorial.
void SkipPrologue(Game& game);
/// From a stage of the tutorial to the main menu through the pause window, agreeing to skip the rest.
void QuitTutorial(Game& game);
/// Leaves the stage on screen for the main menu through the pause window, agreeing when asked to give the run up.
void LeaveStage(Game& game);
/// From the splash through the title's start button, in `language` (as its own button names it) unless one was
/// chosen before. A player who plays without an account cancels the sign-in prompt instead of signing in as a guest.
void LeaveTitle(Game& game, bool asGuest = true, const std::string& language = "English");
/// Closes the windows that open by themselves over the main menu, topmost first: the offers and the starter pack that
/// the player sees for the first time, and the sign-in calendars with a day to claim, left unclaimed. It stops at one
/// that something else covers.
void CloseFirstSights(Game& game);
/// Closes the topmost sign-in calendar that has shown itself over the menu, unclaimed, unless `covered` is inside it
/// or something covers it in turn; a calendar left unclaimed shows itself again at every visit of the day. True when
/// it closed one.
bool CloseCalendarOver(Game& game, SceneObject& covered);
/// Closes the sign-in calendars that have shown themselves over the menu, unclaimed, within `pause`, which it then
/// waits out: taken in a pause that a journey waits anyway, it leaves the clock of what follows as it was.
void CloseCalendarsWithin(Game& game, double pause);
/// How long the guide of the main menu takes to show once the news is closed, and a little more.
constexpr double guidePause = 1.5;
/// Waits `pause` for that guide and taps through it.
void SkipGuide(Game& game, double pause = guidePause);
/// Plays from the splash into the main menu as whoever launches, and closes what greets the player there.
void ReachMenu(Game& game, bool asGuest = true, const std::string& language = "English");
/// The same as a returning player, who then leaves the heroes' scenes for later and closes the first sights.
void ReachMenuQuietly(Game& game);
/// From the splash through the roguelike's door and its camp onto the run's map, once its intro is watched.
void OpenRoguelikeMap(Game& game);
/// The bear nearest the hero of the stage, or none.
Ref<Unit> NearestBear();
/// Walks on to the right and fights what comes, with the stick's keys and the attack button alone.
void FightOn(Game& game);
/// From the splash into the first stage, past its opening conversation.
void OpenFirstStage(Game& game);
/// The same from the main menu, as whoever is chosen there.
void StartFirstStage(Game& game);
/// Fights the open stage to its end, which must be a win, and leaves its results for the main menu.
void WinOnToTheMenu(Game& game);
/// From a tap on a stage's start button into the stage, past its opening conversation.
void AwaitStage(Game& game);
/// Answers no to each question of the main menu whether to watch a new hero's scene, which come one after another,
/// and lets half a second pass after each.
void DeclineHeroScenes(Game& game);
/// From the prologue's first line, playing both of its fights by the test player, to the main menu.
void PlayPrologue(Game& game);
/// In the main menu, deals with what greets the player there as she would: reads the tutorials, takes the free
/// first pull that the gacha's tutorial offers, looks into the lodge once it opens, leaves the heroes' scenes and
/// the review for later, and closes what was earned and the offers that she sees for the first time, buying nothing.
void ClearGreetings(Game& game);

/// From the main menu through the lodge's door, past its opening, and back.
void VisitLodge(Game& game);

/// How one attempt at a stage went.
struct Attempt {
    bool won = false;
    /// Of the run's timer.
    float seconds = 0;
    /// The share of her health left at the end.
    float health = 0;
};

/// The button of that stage ("GLD-2") in the stage select, by its place: on its chapter's map, or else in the plain
/// list of a chapter without one.
std::string StageButton(const std::string& stage);
/// Plays until the stage select's detail is open on that stage.
void AwaitStageDetail(Game& game, const std::string& stage);
/// From the main menu through the chapter's map and the stage's detail to a tap on the start of that story stage
/// ("2-7") on easy.
void StartStoryStage(Game& game, const std::string& stage);
/// The same for any stage: through the stage select's chapter button and the stage's button, both as `Tap` finds them.
void StartStage(Game& game, const std::string& chapterButton, const std::string& stageButton, const std::string& stage);
/// From the main menu into that story stage ("2-7") on easy, past its opening conversation; throws when another opens.
void EnterStoryStage(Game& game, const std::string& stage);
/// From the main menu into that story stage ("2-7") on easy, by the chapters' map or list and the stage's detail; the
/// test player, set up by `prepare`, plays it to its end, and the results lead back to the menu, past the stage's
/// conversations.
Attempt PlayStoryStage(Game& game, const std::string& stage, const std::function<void(TestPlayer&)>& prepare = {});
/// The same for any stage: through the stage select's chapter button and the stage's button, both as `Tap` finds them.
Attempt PlayStage(Game& game, const std::string& chapterButton, const std::string& stageButton,
                  const std::string& stage, const std::function<void(TestPlayer&)>& prepare = {});
/// From a tap on the start of that stage ("SP-2") on: the test player, set up by `prepare`, plays it to its end,
/// `watch` looking on after each of her looks, and the results lead back to the menu, past the stage's conversations.
Attempt PlayStarted(Game& game, const std::string& stage, const std::function<void(TestPlayer&)>& prepare = {},
                    const std::function<void()>& watch = {});

/// Puts the weapon of that id into a slot of the open equipment screen.
void Equip(Game& game, int slot, const std::string& weapon);
/// Into the main menu as a returning player who leaves the heroes' scenes for later, and there puts these weapons
/// into the current hero's three slots through the equipment screen.
void ReachMenuAndEquip(Game& game, const std::array<std::string, 3>& weapons);

}  // namespace Journeys
