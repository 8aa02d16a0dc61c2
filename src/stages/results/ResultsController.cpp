/*
 * Shows the results as a chain in which each step starts the next when its animation ends.
 * ShowResults sets the bars to where the run began, waits for late pickups and starts the
 * counting; the level bar then leads to the gold count, that to the found items, and those to
 * OnTransitionComplete. The bond bar runs beside this chain and nothing waits for it. A finished
 * video enters the chain again at the gold count, and videoWatched keeps that second pass from
 * listing the items again.
 */
#include "stages/results/ResultsController.h"

#include <cmath>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "combat/pickups/Pickable.h"
#include "combat/player/ExpGameplay.h"
#include "combat/player/PlayerController.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "platform/core/Lists.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/controls/Button.h"
#include "progression/bond/BondLevel.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

constexpr float firstWait = 1;
constexpr float countSeconds = 1;
constexpr float levelFillSeconds = 0.5f;
constexpr float lastFillSeconds = 1;
constexpr float itemPopInterval = 0.5f;
constexpr float offerDelay = 1;
constexpr float sweepWaitAtMost = 3;

/// With the language's thousands separator: "+2,957".
std::string Gained(float value) {
    return "+" + LanguageController::Number(std::lround(value));
}

/// Up to two decimals, without trailing zeros: "+1", "+2.5", "+0.25".
std::string GainedFraction(float value) {
    // Two decimals are printed at all times, so the loop stops at the point at the latest: 100
    // gives "100.00", then "100." and "100", with its own zeros kept.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return "+" + text;
}

// A level that needs no experience counts as full, which also avoids a division by zero.
float FillOf(const ExpBase& bar) {
    const float needed = bar.UsedExpNeeded(bar.UsedLevel());
    return needed > 0 ? bar.UsedExp() / needed : 1;
}

}  // namespace

void ResultsController::Describe(Type<ResultsController>& type) {
    type.Field("levelText", &ResultsController::levelText);
    type.Field("bondLevelText", &ResultsController::bondLevelText);
    type.Field("expText", &ResultsController::expText);
    type.Field("bondExpText", &ResultsController::bondExpText);
    type.Field("expBar", &ResultsController::expBar);
    type.Field("bondExpBar", &ResultsController::bondExpBar);
    type.Field("goldText", &ResultsController::goldText);
    type.Field("levelUpEffect", &ResultsController::levelUpEffect);
    type.Field("bondLevelUpEffect", &ResultsController::bondLevelUpEffect);
    type.Field("watchVideoButton", &ResultsController::watchVideoButton);
    type.Field("listDropItem", &ResultsController::listDropItem);
    type.Field("foundItems", &ResultsController::foundItems);
    type.Field("stageCaption", &ResultsController::stageCaption);
    type.Field("difficultyCaption", &ResultsController::difficultyCaption);
    type.Field("onTransitionComplete", &ResultsController::onTransitionComplete);
    type.Action("WatchVideo", &ResultsController::WatchVideo);
    type.Action("OnTransitionComplete", &ResultsController::OnTransitionComplete);
}
REGISTER_TYPE(ResultsController);

void ResultsController::OnEnable() {
    // The window may be enabled more than once; a second run would count and bank the gold again.
    if (started) return;
    started = true;
    StartRoutine(ShowResults());
}

Routine ResultsController::ShowResults() {
    // Asked for first, so that the video can load while the results count up; the offer later
    // depends on adsReady, which this answer sets.
    RewardedVideo::Current().Load(this, placement,
                                  {.onLoaded = [this](const std::string& id) { OnVideoLoaded(id); },
                                   .onFailedToLoad = [](const std::string&, const std::string&) {}});
    ShowCaptions();
    const Ref<PlayerController> player = PlayerController::Instance();
    if (player) {
        playerExp = player->expGameplay;
        playerBond = player->bondLevel;
    }
    if (playerExp) {
        // Level and bar begin at the values from the run's start, so that the fills can replay
        // what was gained.
        tempLevel = playerExp->startLevel;
        if (expBar) expBar->SetFillAmount(playerExp->startPercentageExp);
    }
    if (playerBond) {
        tempBondLevel = playerBond->startLevel;
        if (bondExpBar) bondExpBar->SetFillAmount(playerBond->startPercentageExp);
    }
    if (levelText) levelText->SetText(LanguageController::Format("Level {0}", tempLevel));
    if (bondLevelText) bondLevelText->SetText(LanguageController::Format("Bond {0}", tempBondLevel));
    for (const Ref<Label>& text : {goldText, expText, bondExpText}) {
        if (text) text->SetText("");
    }
    if (listDropItem) {
        // From the last child to the first, so that a removal cannot shift the index of one still
        // to come.
        for (int child = listDropItem->ChildCount(); child-- > 0;) listDropItem->Child(child).Destroy();
    }
    if (watchVideoButton) watchVideoButton->Self().SetActive(false);
    if (foundItems) foundItems->SetActive(false);

    co_await Wait::Seconds(firstWait);
    // The pickups that the win swept up are still on their way to the hero; their gold belongs to the results.
    const float sweepEnds = Time::Now() + sweepWaitAtMost;
    // Gives up after 3 seconds, so that a pickup that never arrives cannot hold the results up.
    co_await Wait::Until([sweepEnds] { return Pickable::allPicks.empty() || Time::Now() > sweepEnds; });

    if (playerExp && expText) {
        Tween::Between(this, 0.f, playerExp->earnedExp, countSeconds,
                       [this](float value) { expText->SetText(Gained(value)); });
    }
    TweenLevelUp();
    CountBond();
    const std::string closing = ClosingConversation();
    // Kept only when the conversation exists and has not been watched. An empty name also leaves
    // room for the video offer in ShowFoundItems.
    dialogueToPlay = DialogueSystem::FindConversation(closing) &&
                             !Lists::Contains(DataStorage::currentData->conversationsWatched, closing)
                         ? closing
                         : std::string();
    if (const Ref<GameController> controller = GameController::instance) {
        savedGold = controller->Gold();
        controller->SaveGold();
        controller->PlayVoice(&CharacterInfo::victoryVoice);
    }
    DataStorage::Save();
}

void ResultsController::ShowCaptions() {
    const Ref<GameController> controller = GameController::instance;
    if (!controller) return;
    for (const auto& [shown, caption] : {std::pair{controller->StageText(), stageCaption},
                                         std::pair{controller->DifficultyText(), difficultyCaption}}) {
        // A missing text is passed over; a present one is switched on even when this window has no
        // caption to copy it to.
        if (!shown) continue;
        shown->Self().SetActive(true);
        if (caption) {
            caption->SetText(shown->Text());
            caption->SetColor(shown->GetColor());
        }
    }
}

// Picks one of three texts: "Max" at the top level, the counted gain, or "Daily Limit" when the
// day's count is used up and this run earned nothing. Earned experience is shown even with the
// count at its limit. Whichever it is, the bond bar starts as well.
void ResultsController::CountBond() {
    if (!playerBond || !bondExpText) {
        TweenBondLevelUp();
        return;
    }
    const int dailyCount = CharacterSelect::SelectedCharacterProgress().bondCount;
    if (playerBond->UsedLevel() >= playerBond->MaxLevel()) {
        bondExpText->SetText(LanguageController::Translate("Max"));
    } else if (dailyCount < CharacterProgressSecure::bondLimitDay || playerBond->earnedExp > 0) {
        Tween::Between(this, 0.f, playerBond->earnedExp, countSeconds,
                       [this](float value) { bondExpText->SetText(GainedFraction(value)); });
    } else {
        bondExpText->SetText(LanguageController::Translate("Daily Limit"));
    }
    TweenBondLevelUp();
}

// The id "Tutorial 1" gives "Prologue 2", while an id such as "7" gives "Stage 7 End". The name
// may belong to no conversation, so the caller looks it up first.
std::string ResultsController::ClosingConversation() const {
    const std::string id = StageSpawner::stageData ? StageSpawner::stageData->id : std::string();
    if (id == "Tutorial 1") return "Prologue 2";
    if (id == "Tutorial 2") return "Prologue 3";
    return "Stage " + id + " End";
}

// Raises the shown level by one per call and calls itself again when the bar is full. With level 3
// shown, 5 reached and the bar at 0.4, it shows 4 and fills in 0.3 seconds, empties the bar, shows
// 5 and fills in 0.5, then moves to `fill` in one second and ends with `done`. The shown level is
// held by reference across these tweens, so it must be a field of this object and not a local
// variable.
void ResultsController::FillLevels(int& shownLevel, int reachedLevel, Ref<Label> text, const char* format,
                                   Ref<Image> bar, Ref<SceneObject> effect, float fill, std::function<void()> done) {
    // Without a bar the levels are skipped, but `done` must still run, or the gold count that
    // follows the experience bar would never start.
    if (!bar) {
        if (done) done();
        return;
    }
    if (shownLevel >= reachedLevel) {
        Tweens::Fill(*bar, fill, lastFillSeconds).OnComplete(std::move(done));
        return;
    }
    ++shownLevel;
    if (text) text->SetText(LanguageController::Format(format, shownLevel));
    Tweens::Fill(*bar, 1, (1 - bar->FillAmount()) * levelFillSeconds)
        .OnComplete([this, &shownLevel, reachedLevel, text, format, bar, effect, fill, done = std::move(done)] {
            if (effect) Spawn(effect, bar->Self().Position(), {}, Self().Parent());
            bar->SetFillAmount(0);
            FillLevels(shownLevel, reachedLevel, text, format, bar, effect, fill, done);
        });
}

void ResultsController::TweenLevelUp() {
    if (!playerExp) {
        TweenGold();
        return;
    }
    FillLevels(tempLevel, playerExp->UsedLevel(), levelText, "Level {0}", expBar, levelUpEffect, FillOf(*playerExp),
               [this] { TweenGold(); });
}

// Passes no `done`, since the gold count hangs on the experience bar alone.
void ResultsController::TweenBondLevelUp() {
    if (!playerBond) return;
    FillLevels(tempBondLevel, playerBond->UsedLevel(), bondLevelText, "Bond {0}", bondExpBar, bondLevelUpEffect,
               FillOf(*playerBond), nullptr);
}

void ResultsController::TweenGold() {
    Tween::Between(this, 0.f, savedGold, countSeconds, [this](float value) {
        tweenGold = value;
        if (goldText) goldText->SetText(Gained(value));
    }).OnComplete([this] {
        if (!videoWatched) StartRoutine(ShowFoundItems());
    });
}

Routine ResultsController::ShowFoundItems() {
    int slots = 0;
    if (foundItems) foundItems->SetActive(true);
    if (listDropItem && Inventory::instance) {
        Inventory::ShowItems(Inventory::instance->tempItems, *listDropItem);
        Inventory::ItemGetEffect(*listDropItem, itemPopInterval);
        slots = listDropItem->ChildCount();
    }
    // Lets the items pop up one after another first: 4 slots at 0.5 seconds each make a wait of 2
    // seconds.
    co_await Wait::Seconds(itemPopInterval * static_cast<float>(slots));
    // A due conversation rules the offer out, and the gold must be above the limit of 200, so a
    // run of exactly 200 gets no button.
    if (adsReady && !videoWatched && dialogueToPlay.empty() && watchVideoButton && savedGold > videoGoldAbove) {
        watchVideoButton->Self().SetActive(true);
        Delay(offerDelay, [this] { OnTransitionComplete(); });
    } else {
        OnTransitionComplete();
    }
}

void ResultsController::OnTransitionComplete() {
    if (!dialogueToPlay.empty()) DialogueSystem::PlayConversation(dialogueToPlay, false);
    onTransitionComplete.Raise();
}

void ResultsController::WatchVideo() {
    RewardedVideo::Current().Show(
        this, placement,
        {.onFailure = [this](const std::string& id, const std::string& error,
                             const std::string& message) { OnVideoShowFailure(id, error, message); },
         .onStart = [](const std::string&) {},
         .onClick = [](const std::string&) {},
         .onComplete = [this](const std::string& id,
                              RewardedVideo::Completion completion) { OnVideoShowComplete(id, completion); }});
    // One loaded video serves one showing; adsReady turns true again only through OnVideoLoaded.
    adsReady = false;
}

void ResultsController::OnVideoLoaded(const std::string&) {
    MyLog::Log("ads loaded");
    adsReady = true;
}

void ResultsController::OnVideoShowFailure(const std::string& id, const std::string& error,
                                           const std::string& message) {
    MyLog::LogError("ads id: " + id + " failed to load " + error + "\n" + message);
}

// Pays only for a video seen to its end, but raises onTransitionComplete for every outcome, so
// that listeners hear of a skipped one too.
void ResultsController::OnVideoShowComplete(const std::string&, RewardedVideo::Completion completion) {
    switch (completion) {
        case RewardedVideo::Completion::skipped: MyLog::Log("The ad was skipped before reaching the end."); break;
        case RewardedVideo::Completion::unknown: MyLog::LogError("The ad failed to be shown."); break;
        case RewardedVideo::Completion::completed:
            // A second completion must not pay again.
            if (videoWatched) break;
            MyLog::Log("The ad was successfully shown.");
            if (watchVideoButton) watchVideoButton->Self().SetActive(false);
            if (const Ref<GameController> controller = GameController::instance) {
                // savedGold is still the run's own sum here and is doubled only afterwards, for
                // the display: a run of 300 adds 300 and then counts up to 600.
                controller->SetGold(controller->Gold() + savedGold);
                controller->SaveGold();
            }
            // Set before TweenGold, whose completion would otherwise list the found items a second
            // time.
            videoWatched = true;
            savedGold *= 2;
            TweenGold();
            DataStorage::Save();
            break;
    }
    onTransitionComplete.Raise();
}
