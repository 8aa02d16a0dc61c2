/*
 * Runs one attempt at a stage, from the scene's creation to its win or loss. OnCreate publishes
 * the controller as `instance`, prepares the unit lists and time limit and fills the display; once
 * StartTimer has run, each physics step shows the time. Win and GameOver share the flag `ended`,
 * so that an attempt ends only once. Wins called for here, by the clock, a wave stage's loss or
 * the debug action, are asked of StageSpawner. Gold gathers in this object until SaveGold moves it
 * to the saved data.
 */
#include "stages/run/GameController.h"

#include <cmath>
#include <limits>

#include "app/audio/AudioPlayer.h"
#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/ui/Transition.h"
#include "combat/pickups/Pickable.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/bond/BondLevel.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "stages/enemies/AllyController.h"
#include "stages/progress/StageSave.h"
#include "stages/results/ResultsController.h"
#include "stages/rules/StageSettingsSO.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"
#include "story/dialogue/AnimatedPortraitColorSync.h"

namespace {

constexpr float portraitDelay = 0.2f;
constexpr float focusPauseAfter = 5;
constexpr float musicFade = 0.3f;
// The animated portraits' sizes in the two slots, and their drawing order. At 18 a rig has the size of its art, which
// the slot shows about a quarter as tall as drawn.
constexpr float portraitScale = 4.1f;
// This comes to about 3.54, against 4.1 in the first slot.
constexpr float pausedPortraitScale = portraitScale * 19.1f / 22.1f;
/// A rig stands on its feet: lowered by this share of its scale, its face comes where the picture's would be.
constexpr float portraitDrop = 18;
constexpr int portraitOrder = 12;

/// The hero of this stage: a trial hero set for it, else the chosen one.
Ref<CharacterInfo> PlayedCharacter() {
    return CharacterSelect::trialSelectedCharacter ? CharacterSelect::trialSelectedCharacter
                                                   : CharacterSelect::SelectedCharacter();
}

bool Showing(const Ref<SceneObject>& window) {
    return window && window->IsActiveInHierarchy();
}

// A reward that cannot be parsed or added is logged and goes no further, so the rest of the win
// still runs: the window, the quest progress and the record.
void Grant(const std::vector<std::string>& rewards, ItemSource source) {
    if (rewards.empty()) return;
    try {
        Inventory::ConsumeOrAddItems(Inventory::ParseItemsReq(rewards, false), true, source);
    } catch (const std::exception& error) {
        MyLog::LogError(fmt::format("Stage rewards could not be granted: {}", error.what()));
    }
}

}  // namespace

void GameController::Describe(Type<GameController>& type) {
    type.Field("gameOverWindow", &GameController::gameOverWindow);
    type.Field("pauseWindow", &GameController::pauseWindow);
    type.Field("winWindow", &GameController::winWindow);
    type.Field("iconCharacter", &GameController::iconCharacter);
    type.Field("portraitCharacter", &GameController::portraitCharacter);
    type.Field("portraitCharacter2", &GameController::portraitCharacter2);
    type.Field("goldText", &GameController::goldText);
    type.Field("timeElapsedText", &GameController::timeElapsedText);
    type.Field("listDropItem", &GameController::listDropItem);
    type.Field("tutorial", &GameController::tutorial);
    type.Field("pickupButton", &GameController::pickupButton);
    type.Field("stageTypeInfoGO", &GameController::stageTypeInfoGO);
    type.Field("stageTypes", &GameController::stageTypes);
    type.Field("debugMenu", &GameController::debugMenu);
    type.Field("bossHealthBar", &GameController::bossHealthBar);
    type.Field("bossNameText", &GameController::bossNameText);
    type.Field("stageText", &GameController::stageText);
    type.Field("difficultyText", &GameController::difficultyText);
    type.Field("BGM", &GameController::BGM);
    type.Field("scaler", &GameController::scaler);
    type.Field("resultsController", &GameController::resultsController);
    type.Field("dropItemTemplate", &GameController::dropItemTemplate);
    type.Field("beruangKarung", &GameController::beruangKarung);
    type.Field("musicRunning", &GameController::musicRunning);
    type.Field("onGameOver", &GameController::onGameOver);
    // The action names are independent of the methods': "Pause" leads to PauseStage and
    // "NextSegment" to DebugNextSegment. Renaming a method here does not rename its action.
    type.Action("Pause", &GameController::PauseStage);
    type.Action("ClearStage", &GameController::ClearStage);
    type.Action("KillAll", &GameController::KillAll);
    type.Action("NextSegment", &GameController::DebugNextSegment);
    type.Action("Rush", &GameController::DebugRush);
    type.Action("MoveRight", &GameController::MoveRight);
    type.Action("SwitchCamera", &GameController::SwitchCamera);
    type.Action("ChangeMusic", &GameController::ChangeMusic);
    type.Action("SetTimeScale", &GameController::SetTimeScale);
}
REGISTER_TYPE(GameController);

void GameController::Init() {
    allianceUnits.Clear();
    allianceUnits.Add(Alliance::player, {});
    allianceUnits.Add(Alliance::enemy, {});
    AllyController::rescueCount = 0;
    timeLimit = 0;
    if (!StageSpawner::instance) return;
    // The largest limit wins: rules with 0, 60 and 90 give 90 seconds. If all have 0, the limit
    // stays 0 and the clock counts up instead.
    for (const Ref<StageSettingsSO>& rule : StageSpawner::instance->stageSettings) {
        timeLimit = std::max(timeLimit, rule->timeLimit);
    }
}

const std::vector<Ref<Unit>>& GameController::Units(Alliance alliance) {
    // The result is a reference, so a side without a list, such as `none`, needs an empty list
    // that outlives the call.
    static const std::vector<Ref<Unit>> none;
    const auto* units = allianceUnits.Find(alliance);
    return units ? *units : none;
}

void GameController::OnCreate() {
    instance = this;
    // This must come before ShowTime below, which shows the limit worked out here.
    Init();
    CallStageTypeInfo();
    GlobalRandom::ResetGuaranteeRandom({"Coin", "Ammo"});
    Delay(portraitDelay, [this] { ShowPortrait(); });
    if (tutorial) tutorial->SetActive(DataStorage::currentData && !DataStorage::currentData->prologueDone);
    if (pickupButton) pickupButton->SetActive(false);
    if (debugMenu) debugMenu->SetActive(false);
    SetGold(0);
    RefreshStageText();
    ShowTime(timeLimit);
}

void GameController::CallStageTypeInfo() {
    if (!StageSpawner::stageData || !stageTypeInfoGO || !stageTypes) return;
    // Only stage types with an entry in `stageTypes` open the info panel; for the others it is
    // left as it was.
    const StageTypeInfo* info = stageTypes->Find(StageSpawner::stageData->stageType);
    if (!info) return;
    stageTypeInfoGO->At("Icon").GetComponent<Image>()->SetSprite(info->icon);
    stageTypeInfoGO->At("Title").GetComponent<Label>()->SetText(LanguageController::Translate(info->title));
    stageTypeInfoGO->At("Desc").GetComponent<Label>()->SetText(LanguageController::Translate(info->description));
    stageTypeInfoGO->SetActive(true);
}

void GameController::ShowPortrait() {
    const Ref<CharacterInfo> character = PlayedCharacter();
    if (!character) return;
    // The skin is read from the trial record only when both trial statics are set; otherwise an
    // empty name is passed on.
    const std::string skin = CharacterSelect::trialSelectedCharacter && CharacterSelect::trialCharacter
                                 ? CharacterSelect::trialCharacter->currentSkin
                                 : std::string();
    character->GetPortraitTemplate(this, [this](Ref<Object> result) { SetPortraitSprite(result); }, skin);
    if (iconCharacter && character->gameplayIcon) iconCharacter->SetSprite(character->gameplayIcon);
    if (BGM && !BGM->IsPlaying()) BGM->Play();
}

void GameController::ShowPortraitOf(const std::string& skin) {
    const Ref<CharacterInfo> character = PlayedCharacter();
    if (!character) return;
    // SetPortraitSprite adds an animated portrait as a child without removing an earlier one, so
    // the slots are emptied first. Otherwise the old and new portraits would stand in one slot
    // together.
    for (const Ref<Image>& image : {portraitCharacter, portraitCharacter2}) {
        if (image) ExtendedBehaviour::ClearAllChild(image->Self(), 0, true, true);
    }
    character->GetPortraitTemplate(this, [this](Ref<Object> result) { SetPortraitSprite(result); }, skin);
}

// The loaded portrait is either a plain sprite, which both slots share, or an object, of which
// each slot gets its own copy. Anything else leaves the slots unchanged.
void GameController::SetPortraitSprite(Ref<Object> result) {
    if (const Ref<Sprite> sprite = result.As<Sprite>()) {
        for (const Ref<Image>& image : {portraitCharacter, portraitCharacter2}) {
            if (image) image->SetSprite(sprite);
        }
        return;
    }
    const Ref<SceneObject> portrait = result.As<SceneObject>();
    if (!portrait) return;
    // An animated portrait stands in each slot; the second goes on moving while the game is paused.
    for (const auto& [image, scale, realTime] : {std::tuple{portraitCharacter, portraitScale, false},
                                                 std::tuple{portraitCharacter2, pausedPortraitScale, true}}) {
        if (!image) continue;
        // The slot's own picture turns transparent, so that it does not show together with the
        // animated copy.
        image->SetSprite(GlobalReferences::Instance().transparantSprite);
        const Ref<SceneObject> copy = Spawn(portrait, image->Self());
        copy->SetLocalScale(Vec3(scale));
        // The drop grows with the scale: 18 × 4.1 = 73.8 down in the first slot, and about 63.8 in
        // the second.
        copy->SetLocalPosition({0, -portraitDrop * scale, 0});
        copy->GetOrAddComponent<SortingGroup>()->SetOrder(portraitOrder);
        if (realTime) {
            // Animators on inactive children are included, so that a part switched on later also
            // moves during a pause.
            for (const Ref<Animator>& animator : copy->GetComponentsInChildren<Animator>(Inactive::include))
                animator->SetRealTime(true);
        }
        copy->GetOrAddComponent<AnimatedPortraitColorSync>();
    }
}

void GameController::OnPhysicsStep() {
    // A start time of 0 means that StartTimer has not run yet, so the display keeps what OnCreate
    // put there.
    if (startTime <= 0 || ended) return;
    if (timeLimit > 0) {
        // With a limit of 90 seconds and 30 gone, the display reads 1:00. Reaching 0 counts as a
        // win, not a loss.
        const float remaining = timeLimit - ElapsedTime();
        ShowTime(remaining);
        if (remaining <= 0 && StageSpawner::instance) StageSpawner::instance->Win();
    } else {
        ShowTime(ElapsedTime());
    }
}

void GameController::OnUpdate() {
    // A phone put away mid-fight finds the stage paused; the first seconds of a scene are its own loading.
    for (const InputEvent& event : Input::Events()) {
        if (event.kind == InputEvent::Kind::focusLost && Time::SinceSceneLoad() > focusPauseAfter) Pause(true);
    }
}

void GameController::ChangeMusic(Ref<AudioClip> clip) {
    if (!BGM) return;
    BGM->Fade(0, musicFade).OnComplete([self = Ref(this), clip] {
        // The fade takes 0.3 seconds, in which the controller or its audio source may be
        // destroyed, so both are checked again before the clip changes.
        if (!self || !self->BGM) return;
        const Ref<AudioSource>& BGM = self->BGM;
        BGM->SetClip(clip);
        BGM->Play();
        BGM->Fade(1, musicFade);
    });
}

void GameController::SwitchCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (camera) camera->SetOrthographic(!camera->IsOrthographic());
    if (const Ref<PlayerController> player = PlayerController::Instance()) {
        const Vec3 position = player->Self().Position();
        // Only the height is reset to 0; the hero keeps her x and z.
        player->Self().SetPosition({position.x, 0, position.z});
    }
    if (StageSpawner::instance) MyLog::Log(fmt::format("top is:{}", StageSpawner::instance->TopLocalZ()));
}

void GameController::ShowTime(float seconds) {
    if (!timeElapsedText) return;
    // Fractions are cut off and negative time is held at 0: 125.9 seconds shows as 2:05, and -0.02
    // as 0:00.
    const int whole = static_cast<int>(std::max(seconds, 0.f));
    timeElapsedText->SetText(fmt::format("{}:{:02}", whole / 60, whole % 60));
}

float GameController::ElapsedTime() const {
    return Time::Now() - startTime;
}

void GameController::StartTimer() {
    // The clock of a scene starts at 0, and a start time of 0 reads as "not started".
    startTime = std::max(Time::Now(), Time::physicsStep);
}

// This replaces the amount rather than adding to it. Only the caption is rounded: 12.6 shows as
// 13, while `gold` keeps its fraction.
void GameController::SetGold(float value) {
    gold = value;
    if (goldText) goldText->SetText(LanguageController::Number(std::lround(gold)));
}

bool GameController::IsWinShowing() const {
    return Showing(winWindow);
}

bool GameController::IsGameOverShowing() const {
    return Showing(gameOverWindow);
}

bool GameController::IsPaused() const {
    // The time scale itself is the pause state, with no flag beside it. Whatever sets the scale to
    // 0, SetTimeScale included, therefore makes the stage count as paused.
    return Time::Scale() == 0;
}

void GameController::PauseStage(bool state) {
    if (instance) instance->Pause(state);
}

void GameController::Pause(bool state) {
    // A second pause request stops here, so the window's opening does not play again.
    if (Time::Scale() == 0 && state) return;
    // Once the win window shows, a request to pause acts as a resume: the pause window closes if
    // it is open and the scale goes to 1. A phone put away on the results screen thus does not
    // freeze it.
    const bool paused = state && !IsWinShowing();
    if (pauseWindow) {
        if (paused) {
            Transition::Show(*pauseWindow);
        } else if (pauseWindow->IsActiveInHierarchy()) {
            Transition::Hide(*pauseWindow);
        }
    }
    if (!paused) MyLog::Log("pause out");
    SetTimeScale(paused ? 0 : 1);
    if (stageText) stageText->Self().SetActive(paused);
    if (difficultyText) difficultyText->Self().SetActive(paused);
    if (paused && listDropItem && Inventory::instance)
        Inventory::ShowItems(Inventory::instance->tempItems, *listDropItem);
}

void GameController::GameOver() {
    // Only the first ending counts: a death that comes after a win, or a second one after a loss,
    // changes nothing.
    if (IsWinShowing() || ended) return;
    const StageType type = StageSpawner::stageData ? StageSpawner::stageData->stageType : StageType::normal;
    // In wave stages falling is the normal end of the run, so it goes to the spawner as a win.
    // `ended` stays unset on this path, because Win returns at once when it finds it set.
    if (type == StageType::survival || type == StageType::gold) {
        if (StageSpawner::instance) StageSpawner::instance->Win();
        return;
    }
    ended = true;
    if (gameOverWindow) Transition::Show(*gameOverWindow);
    SetEnabled(false);
    PlayVoice(&CharacterInfo::loseVoice);
    onGameOver.Raise();
}

// The caller names the line by a pointer to a CharacterInfo member, such as
// `&CharacterInfo::loseVoice`, and the clip is read from the hero being played. A trial hero
// therefore speaks with her own voice.
void GameController::PlayVoice(Ref<AudioClipSO> CharacterInfo::* line) {
    const Ref<PlayerController> player = PlayerController::Instance();
    const Ref<CharacterInfo> character = PlayedCharacter();
    if (!player || !character) return;
    if (player->voicePlayer) player->voicePlayer->Play((*character).*line);
}

void GameController::Win() {
    if (ended) return;
    // This is set before any reward or window, so that a GameOver raised during the steps below is
    // ignored.
    ended = true;
    // StageSpawner must hold a row by now, as it is not checked for null. `row` is only a
    // reference, so that row has to stay alive until the method ends.
    const StageData& row = *StageSpawner::stageData;
    EndPlayerFight();
    Grant(row.fixedDrops, ItemSource::Stage);
    if (winWindow) Transition::Show(*winWindow);
    if (const Ref<PlayerController> player = PlayerController::Instance()) {
        if (player->bondLevel) player->bondLevel->AddBondFromStage(1);
    }
    // Besides closing an open pause window, this brings the time scale back to 1, whatever it was
    // when the win came.
    Pause(false);
    const int stageNumber = StageSpawner::GetStage(&row);
    // A survival run won at stage 1 makes no quest progress, while one won at stage 2 or later
    // does. The other types count from stage 1.
    if (row.stageType != StageType::survival || stageNumber > 1) {
        QuestSystem::QuestProgress({"clear", StageSelect::DifficultyName(), StageSpawner::GetChapterType(),
                                    StageSpawner::GetChapter(&row), std::to_string(stageNumber)});
    }
    if (const Ref<PlayerController> player = PlayerController::Instance()) {
        // The loop walks a copy, so that a pickup leaving `allPicks` while it is absorbed cannot
        // upset the iteration.
        for (const Ref<Pickable>& pickup : std::vector(Pickable::allPicks)) {
            if (pickup) pickup->Absorb(player->Self());
        }
    }
    SetEnabled(false);
    // The stage is marked as cleared before the rules are asked, so `noStageResult` holds back
    // only the best time and the first drops. A single rule with that flag is enough.
    StageSave::ClearStage(row.id);
    if (StageSpawner::instance) {
        for (const Ref<StageSettingsSO>& rule : StageSpawner::instance->stageSettings) {
            if (rule->noStageResult) return;
        }
    }
    RecordBestTime(row);
}

void GameController::EndPlayerFight() {
    const Ref<PlayerController> player = PlayerController::Instance();
    if (!player) return;
    if (player->unit) {
        // The handlers of the hero's death are dropped and one that does nothing takes their
        // place, so a late blow can no longer set off a loss. With the collider off, contacts with
        // the hero end too.
        player->unit->die.ClearAll();
        player->unit->die.Subscribe(this, [] {});
    }
    if (const Ref<Collider> collider = player->GetComponent<Collider>()) collider->SetEnabled(false);
}

// The times of a stage are listed by difficulty index, and 0 marks a difficulty not yet won. A
// first win in 75 seconds at index 2 stores {0, 0, 75}; a later 80 leaves it, and 70 replaces it.
// The saved data must be loaded, as it is not checked here.
void GameController::RecordBestTime(const StageData& row) {
    std::vector<float>* times = DataStorage::currentData->stageResults.Find(row.id);
    if (!times) {
        DataStorage::currentData->stageResults.Add(row.id, {});
        times = DataStorage::currentData->stageResults.Find(row.id);
    }
    // An empty list means no win recorded at any difficulty. The resize below leaves at least one
    // entry, so the first drops are paid once per stage and not once per difficulty.
    if (times->empty()) Grant(row.firstDrops, ItemSource::Other);
    const size_t index = static_cast<size_t>(StageSelect::DifficultyIndex());
    if (times->size() < index + 1) times->resize(index + 1, 0);
    const float elapsed = ElapsedTime();
    if ((*times)[index] == 0 || (*times)[index] > elapsed) (*times)[index] = elapsed;
}

void GameController::SaveGold() {
    // In the default rounding mode halves go to the even number: 2.5 adds 2 and 3.5 adds 4.
    DataStorage::AddGold(static_cast<int>(std::nearbyint(gold)));
    // Emptying the counter keeps the same gold from being added again when OnDestroy calls this a
    // second time.
    SetGold(0);
}

void GameController::OnDestroy() {
    // The time scale is global: leaving the scene from the pause window would otherwise freeze the
    // next one.
    SetTimeScale(1);
    if (DataStorage::currentData) SaveGold();
    // The next scene's controller may already have taken `instance`, and then it must not be
    // cleared.
    if (instance.Get() == this) instance = nullptr;
}

void GameController::RefreshStageText() {
    const std::shared_ptr<StageData>& row = StageSpawner::stageData;
    if (!row) return;
    if (difficultyText) {
        const std::string name = LanguageController::Translate(StageSelect::DifficultyName());
        difficultyText->SetColor(StageSelect::difficultyColors[static_cast<size_t>(StageSelect::DifficultyIndex())]);
        // A row with a preset difficulty shows no difficulty name, though the colour is still set.
        difficultyText->SetText(row->presetDifficulty.empty() ? name : std::string());
    }
    if (!stageText) return;
    if (row->stageType == StageType::survival) {
        stageText->SetText(LanguageController::Format("Stage {0}", StageSpawner::GetChapter(row.get())));
        // Called as the next wave's stage takes over, before its segment is laid: the counter, which starts at -1,
        // still stands at the wave just survived.
        const int completed = StageSpawner::instance ? StageSpawner::instance->Wave() + 1 : 0;
        // At the start the counter's -1 gives 0, so the difficulty name stays; a counter of 2
        // gives "Wave 3 Completed" in its place.
        if (completed > 0 && difficultyText)
            difficultyText->SetText(LanguageController::Format(" Wave {0} Completed", completed));
    } else {
        stageText->SetText(LanguageController::Format("Stage {0}", row->id));
    }
}

void GameController::SetTimeScale(float value) {
    Time::SetScale(value);
}

void GameController::ClearStage() {
    if (StageSpawner::instance) StageSpawner::instance->Win();
}

void GameController::KillAll() {
    MyLog::LogError("kill all");
    // One pass over a copy: a unit that stays listed at no health would keep a loop going for ever.
    for (const Ref<Unit>& enemy : std::vector(Units(Alliance::enemy))) {
        if (enemy && enemy->Health() > 0) enemy->SetHealthFull(-std::numeric_limits<float>::infinity());
    }
}

// The caller's own list is changed: entries whose unit is gone are removed for good. The result is
// null when none remain.
Ref<Unit> GameController::CheckClosestUnit(Vec3 position, std::vector<Ref<Unit>>& units) {
    // Going from the back, an erase moves only entries already visited, so none is skipped.
    for (size_t i = units.size(); i-- > 0;) {
        if (!units[i]) units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Ref<Unit> closest;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<Unit>& unit : units) {
        const float distance = glm::distance(position, unit->Self().Position());
        // The strict comparison keeps the earlier unit on a tie: distances 4, 2, 2 give the
        // second.
        if (distance < nearest) {
            nearest = distance;
            closest = unit;
        }
    }
    return closest;
}

void GameController::DebugNextSegment() {
    if (StageSpawner::instance) StageSpawner::instance->NextSegment();
}

void GameController::DebugRush() {
    // Rush is a routine, so it is handed to the spawner to run, as the survival countdown does.
    if (StageSpawner::instance) StageSpawner::instance->StartRoutine(StageSpawner::instance->Rush());
}

void GameController::MoveRight(float x) {
    // `x` is a distance, while MoveLeftEdge is given a position: with the edge at 10, a value of 5
    // asks for 15.
    if (StageSpawner::instance) StageSpawner::instance->MoveLeftEdge(StageSpawner::GetBoundaries().min.x + x);
}
