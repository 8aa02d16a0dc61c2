/*
 * Runs the game as a chain of stages against a real-time clock. Enabling it calls Restart, which
 * resets the state and after a delay calls Init; Init chooses the boxes and PlaceBears hides the
 * bears. Shots come in through OnShoot, where the last bear scores and schedules the next Init.
 * OnUpdate counts timeLeft down and ends in GameOver, which disables the component, so that
 * enabling it again starts afresh.
 */
#include "liveops/giftbox/GameManager.h"

#include <algorithm>

#include "app/log/MyLog.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "app/widgets/CountSeconds.h"
#include "data/hub/DataStorage.h"
#include "data/utility/GlobalRandom.h"
#include "liveops/giftbox/Giftbox.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"

namespace GiftboxCleaning {

namespace {

constexpr const char* bellItem = "bell";
constexpr float startDelay = 3;
constexpr float countdownFrom = 3;
constexpr float wrongFreeze = 1.5f;
constexpr float wrongSoundDelay = 0.1f;
constexpr float nextStageDelay = 0.5f;
constexpr float payDelay = 0.5f;
constexpr float speedPerStage = 0.1f;
/// A frame this long means the game was away, and it must not eat the clock.
constexpr float longestFrame = 1;
// Added to the world point of a touch, so that an effect does not lie at the camera's own depth.
constexpr Vec3 forward(0, 0, 5);

}  // namespace

void GameManager::Reward::Describe(Type<Reward>& type) {
    type.Field("x", &Reward::x);
    type.Field("y", &Reward::y);
}

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("allGiftBoxes", &GameManager::allGiftBoxes);
    type.Field("scoreText", &GameManager::scoreText);
    type.Field("timeText", &GameManager::timeText);
    type.Field("resultText", &GameManager::resultText);
    type.Field("resultWindow", &GameManager::resultWindow);
    type.Field("timeLimit", &GameManager::timeLimit);
    type.Field("vfxHitBear", &GameManager::vfxHitBear);
    type.Field("vfxShoot", &GameManager::vfxShoot);
    type.Field("sfxHitWrong", &GameManager::sfxHitWrong);
    type.Field("sfxBeep", &GameManager::sfxBeep);
    type.Field("startWhistle", &GameManager::startWhistle);
    type.Field("stopWhistle", &GameManager::stopWhistle);
    type.Field("countSeconds", &GameManager::countSeconds);
    type.Field("rewards", &GameManager::rewards);
    type.Action("Restart", &GameManager::Restart);
    type.Action("PlayAgain", &GameManager::PlayAgain);
}

void GameManager::OnCreate() {
    audioSource = GetComponent<AudioSource>();
    // Leaving the scene in the middle of a game must not leave the whole game fast.
    Scenes::onUnloaded.Subscribe(this, [] { Time::SetScale(1); });
}

void GameManager::OnEnable() {
    Restart();
}

// GameOver disables the component and so passes through here too; the speed of a stage must not
// outlast the game.
void GameManager::OnDisable() {
    Time::SetScale(1);
}

// Whole-number division adds a box every seven stages: stages 1 to 6 use two, stage 7 uses three
// and stage 14 four, up to the number of boxes in the scene.
int GameManager::BoxCount() const {
    return std::min(currentStage / 7 + 2, static_cast<int>(allGiftBoxes.size()));
}

// Grows by one every five stages: 1 for stages 1 to 4, 2 from stage 5 and 3 from stage 10.
int GameManager::SpriteMax() const {
    return static_cast<int>(currentStage * 0.2f + 1);
}

void GameManager::SetScore(int value) {
    score = value;
    scoreText->SetText("Score\n" + std::to_string(score));
}

void GameManager::SpawnAt(const Ref<SceneObject>& effect, Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (effect && camera) Spawn(effect, camera->ScreenToWorld(Vec3(screenPoint, 0)) + forward);
}

void GameManager::PlayClip(const Ref<AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void GameManager::Restart() {
    // Routines and delays of the last round go first, or an old delayed Init could start a stage
    // in the new one.
    StopRoutines();
    CancelDelays();
    // With no boxes in play OnUpdate leaves the clock alone, so the opening countdown costs no
    // time.
    giftboxes.clear();
    currentStage = 0;
    SetScore(0);
    timeLeft = timeLimit;
    countDownStarted = false;
    if (const Ref<Transition> transition = resultWindow->GetComponent<Transition>()) {
        transition->OutTransition(false);
    } else {
        resultWindow->SetActive(false);
    }
    timeText->SetText(std::to_string(static_cast<int>(timeLeft)));
    for (const Ref<Giftbox>& box : allGiftBoxes) {
        // Restart runs at each enabling. Without this the handler would be added again, and one
        // shot would count twice.
        box->onShoot.Unsubscribe(this);
        box->onShoot.Subscribe(this, &GameManager::OnShoot);
        box->Self().SetActive(false);
    }
    // Beeps at 0, 1 and 2 seconds lead up to the whistle at 3, when the first stage starts.
    PlayClip(sfxBeep);
    Delay(1, [this] { PlayClip(sfxBeep); });
    Delay(2, [this] { PlayClip(sfxBeep); });
    // The same counter serves the last seconds of a game, where OnUpdate blanks this text, so it
    // is set again for each round.
    countSeconds->doneText = "Start!";
    Delay(0, [this] { countSeconds->StartCount(); });
    Delay(startDelay, [this] {
        PlayClip(startWhistle);
        Init();
    });
}

void GameManager::Init() {
    // Raised first, so that the 0 set by Restart becomes stage 1 before BoxCount and SpriteMax
    // read it.
    ++currentStage;
    giftboxes.assign(allGiftBoxes.begin(), allGiftBoxes.begin() + BoxCount());
    pause = false;
    for (const Ref<Giftbox>& box : giftboxes) box->Self().SetActive(false);
    StartRoutine(PlaceBears());
}

Routine GameManager::PlaceBears() {
    co_await Wait::Frame();
    Random& random = GlobalRandom::Generator();
    const int count = static_cast<int>(giftboxes.size());
    // The upper bound of Range is excluded, as the index below needs. The result runs from 1 to
    // count - 1, so each stage has a bear and a plain box: two boxes give one bear, four give one
    // to three.
    enemyCount = random.Range(0, count - 1) + 1;
    std::vector<Ref<Giftbox>> plain = giftboxes;
    for (int i = 0; i < enemyCount; ++i) {
        const int pick = random.Range(0, static_cast<int>(plain.size()));
        plain[pick]->Init(true, SpriteMax());
        // A chosen box leaves the list, so it cannot be drawn twice, and those left over become
        // the plain ones.
        plain.erase(plain.begin() + pick);
    }
    for (const Ref<Giftbox>& box : plain) box->Init(false, SpriteMax());
}

void GameManager::OnUpdate() {
    if (!pause) {
        for (const Touch& touch : Input::Touches()) {
            if (touch.began) SpawnAt(vfxShoot, touch.position);
        }
    }
    if (timeLeft <= 0) return GameOver();
    // The flag starts the closing countdown once, not on each frame below three seconds.
    if (timeLeft < countdownFrom && !countDownStarted) {
        countDownStarted = true;
        countSeconds->doneText = "";
        countSeconds->StartCount();
    }
    const float frame = Time::RealDelta();
    // Real time keeps the clock even while the game speeds up. It also runs on during a pause, so
    // a wrong shot costs playing time.
    if (frame < longestFrame && !giftboxes.empty()) {
        timeLeft = std::clamp(timeLeft - frame, 0.0f, 9999.0f);
        timeText->SetText(std::to_string(static_cast<int>(timeLeft)));
        // Stage 1 runs at 1.1 times the normal speed and stage 5 at 1.5.
        Time::SetScale(1 + speedPerStage * currentStage);
    }
}

void GameManager::OnShoot(Giftbox& giftbox) {
    if (pause) return;
    if (!giftbox.IsEnemy()) {
        MyLog::Log("hit box");
        Delay(0, [this] { pause = true; });
        // The object is passed as a parameter because the routine keeps its parameters across
        // waits, while captures would be lost with the temporary lambda. Both waits use real time,
        // so the freeze lasts 1.5 seconds at any stage.
        StartRoutine([](GameManager* self) -> Routine {
            co_await Wait::RealSeconds(wrongSoundDelay);
            self->PlayClip(self->sfxHitWrong);
            co_await Wait::RealSeconds(wrongFreeze - wrongSoundDelay);
            self->pause = false;
        }(this));
        return;
    }
    MyLog::Log("hit enemy");
    SpawnAt(vfxHitBear, Input::PointerPosition());
    --enemyCount;
    giftbox.Self().SetActive(false);
    // Only the last bear of a stage goes on from here, so the score counts cleared stages and not
    // bears.
    if (enemyCount > 0) return;
    SetScore(score + 1);
    Delay(0, [this] { pause = true; });
    Delay(nextStageDelay, [this] { Init(); });
}

void GameManager::GameOver() {
    Time::SetScale(1);
    Transition::Show(*resultWindow);
    resultText->SetText("Score: " + std::to_string(score));
    SaveDataSecure& save = *DataStorage::currentData;
    // Without energy the result is still shown, but nothing is spent or paid. With it, one is
    // spent whatever the score.
    if (save.energyEvent > 0) {
        --save.energyEvent;
        // Takes the first match in list order, so the rewards must run from the highest threshold
        // down. With thresholds 10, 5 and 1, a score of 7 gets the bells of 5.
        const auto reached = std::ranges::find_if(rewards, [this](const Reward& reward) { return reward.x <= score; });
        if (reached != rewards.end() && reached->y > 0) {
            const int bells = reached->y;
            // The window belongs to the pop-up service, which outlives this disabled game.
            PopUp::instance->Delay(payDelay, [bells] {
                PopUp::ShowGetItems({ItemQty(bellItem, bells)}, "Items Earned!", false, true, {}, ItemSource::Other,
                                    true);
            });
        }
    }
    PlayClip(stopWhistle);
    // Ends a freeze or a stage change still under way, so that no Init runs after the end.
    StopRoutines();
    CancelDelays();
    SetEnabled(false);
}

}  // namespace GiftboxCleaning

// Templates name it without its namespace.
[[maybe_unused]] static const bool registeredGiftboxGame =
    TypeInfo::Register("GiftboxGame", &TypeOf<GiftboxCleaning::GameManager>);
