/*
 * Turns a stage id into a running stage. `LoadStageData` puts the row into the static `stageData`,
 * which survives the scene change, and draws the fight's seed; `OpenStage` then plays the opening
 * conversation or goes to the stage scene. There `OnCreate` takes the seed, loads the rules and
 * calls `Init`, which hands over to `RefreshStage` for the difficulty, lengths, rules, enemy pool
 * and the delayed first segment. `Win` closes the run once and sets up the end buttons, from which
 * `NextStage` enters the same path again.
 */
#include "stages/run/StageSpawner.h"

#include <charconv>
#include <optional>

#include "app/log/MyLog.h"
#include "app/menu/MenuController.h"
#include "app/navigation/UIFunctions.h"
#include "app/widgets/world/CallbackCollider.h"
#include "data/accounts/FirebaseController.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/utility/GlobalRandom.h"
#include "platform/assets/Assets.h"
#include "platform/core/DateTime.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/progress/StageSave.h"
#include "stages/rules/StageSettingsSO.h"
#include "stages/run/GameController.h"
#include "stages/run/IndividualSpawner.h"
#include "stages/run/MapController.h"
#include "stages/run/StageData.h"
#include "stages/select/StageSelect.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

constexpr const char* stageScene = "Main";
constexpr const char* menuScene = "Character Select";
constexpr float firstSegmentDelay = 0.1f;
constexpr float unplayableLeaveDelay = 0.1f;
constexpr const char* rulesFolder = "Stage Settings";
/// Below this, a segment is too short for enemies ahead of the player: all of them wait for the rush.
constexpr float shortSegment = 28;
// The analytics service's own names for a level's start and end.
constexpr const char* levelStartEvent = "level_start";
constexpr const char* levelEndEvent = "level_end";

/// Tells the analytics service of the stage, when it is ready; a failure there never stops the stage.
void TellAnalytics(const char* event) {
    // The row is checked too, because the event below reads its id.
    if (!FirebaseController::ready() || !FirebaseController::appInstance || !StageSpawner::stageData) return;
    Log::Guard([event] {
        FirebaseController::appInstance->LogEvent(
            event, {{"Stage", StageSpawner::stageData->id}, {"Difficulty", StageSelect::DifficultyName()}});
    });
}

/// The seed of a fight's own random stream, drawn from the clock when the player picks the stage, before its opening
/// conversation, so that the conversation changes nothing of the fight. A stage started again from its own scene
/// finds none and draws one as it starts.
std::optional<int64_t> pickedSeed;

int64_t TakeFightSeed() {
    // Taking the seed also clears it, so one pick serves one fight; a retry, which reloads the
    // scene without a new pick, gets a fresh seed from the clock.
    const int64_t seed = pickedSeed.value_or(DateTime::UtcNow().Ticks());
    pickedSeed.reset();
    return seed;
}

/// The stage scene, after the stage's opening conversation when it has not been watched.
void OpenStage(const std::string& stageId, bool force) {
    // For stage "1-4" the conversation is named "Stage 1-4 Start".
    const std::string opening = "Stage " + stageId + " Start";
    if (DialogueSystem::FindConversation(opening) &&
        !Lists::Contains(DataStorage::currentData->conversationsWatched, opening)) {
        DialogueSystem::PlayConversation(opening, false, [stageId] {
            // Loads the row again without a scene change, which keeps the seed drawn at the pick.
            // `OpenStage` then repeats the watched check, so it gets to the scene once the
            // conversation is listed as watched.
            if (StageSpawner::LoadStageData(stageId, false, false)) OpenStage(stageId, false);
        });
    } else if (Scenes::ActiveName() != stageScene || force) {
        // Without `force` nothing happens when the stage scene is already active; `Init` relies on
        // this when it loads the test stage from inside that scene.
        UIFunctions::GoToSceneStatic(stageScene, force);
    }
}

}  // namespace

void StageSpawner::Describe(Type<StageSpawner>& type) {
    type.Field("rushEnemyPercent", &StageSpawner::rushEnemyPercent);
    type.Field("segmentLength", &StageSpawner::segmentLength);
    type.Field("rushSegmentLength", &StageSpawner::rushSegmentLength);
    type.Field("testStage", &StageSpawner::testStage);
    type.Field("testDifficulty", &StageSpawner::testDifficulty);
    type.Field("spawner", &StageSpawner::spawner);
    type.Field("top", &StageSpawner::top);
    type.Field("bottom", &StageSpawner::bottom);
    type.Field("left", &StageSpawner::left);
    type.Field("right", &StageSpawner::right);
    type.Field("nextStageButton", &StageSpawner::nextStageButton);
    type.Field("mainMenuButtons", &StageSpawner::mainMenuButtons);
    type.Field("retryButtons", &StageSpawner::retryButtons);
    type.Field("danger", &StageSpawner::danger);
    type.Field("survivalInfoText", &StageSpawner::survivalInfoText);
    type.Field("survivalSubInfoText", &StageSpawner::survivalSubInfoText);
    type.Field("noEnemy", &StageSpawner::noEnemy);
    type.Field("mapController", &StageSpawner::mapController);
    type.Field("onNextSegment", &StageSpawner::onNextSegment);
    type.Action("NextStage", &StageSpawner::NextStage);
    type.Action("Win", &StageSpawner::Win);
    type.Action("SetTopZ", &StageSpawner::SetTopZ);
}
REGISTER_TYPE(StageSpawner);

bool StageSpawner::IsStageCleared(const std::string& stageId, Difficulty difficulty) {
    const std::vector<float>* times = DataStorage::currentData->stageResults.Find(stageId);
    // The list has one entry per difficulty from easy up. Two entries mean easy and normal are
    // cleared: for hard, index 2, the test 2 > 2 fails. A stage without an entry is not cleared.
    return times && times->size() > static_cast<size_t>(difficulty);
}

std::string StageSpawner::GetChapter(const std::string& stageId) {
    return stageId.substr(0, stageId.find('-'));
}

// A call without arguments lands here, since the overload that takes an id has no default.
std::string StageSpawner::GetChapter(const StageData* row) {
    if (!row) row = stageData.get();
    if (row) return GetChapter(row->id);
    // Before a stage is loaded in this run, the save remembers the last one.
    return DataStorage::currentData ? GetChapter(DataStorage::currentData->lastStage) : "";
}

int StageSpawner::GetStage(const std::string& stageId) {
    const size_t dash = stageId.find('-');
    if (dash == std::string::npos) return 1;
    const size_t end = stageId.find('-', dash + 1);
    // Cuts out the part between the dashes: in "1-4-2" they are at 1 and 3, so one character, "4",
    // is left.
    const std::string_view number =
        std::string_view(stageId).substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
    int stage = 0;
    const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), stage);
    // The whole part must be a number: "4b" parses as 4 but stops at the "b", so it gives 1, as
    // does an empty part.
    return error == std::errc() && rest == number.data() + number.size() && !number.empty() ? stage : 1;
}

int StageSpawner::GetStage(const StageData* row) {
    if (!row) row = stageData.get();
    return row ? GetStage(row->id) : 1;
}

std::string StageSpawner::NextStageId() {
    // After "1-4" comes "1-5". The id is only built here, not looked up, so callers must expect
    // that no such row exists.
    return GetChapter() + "-" + std::to_string(GetStage() + 1);
}

std::string StageSpawner::GetChapterType(const std::optional<std::string>& chapter) {
    const std::string code = chapter ? *chapter : GetChapter();
    int number = 0;
    const auto [rest, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    // Only a code that is a number to its last character is a story chapter; "1A" would go on to
    // the lists below.
    if (!code.empty() && error == std::errc() && rest == code.data() + code.size()) return "story";
    for (const char* blueprint : {"DST", "HCL", "RQC", "BIM"}) {
        if (code == blueprint) return "blueprint";
    }
    for (const char* talent : {"SLN", "HCB", "BPC", "ICB"}) {
        if (code == talent) return "talent";
    }
    if (code == "MR") return "extra";
    if (code == "GLD" || code == "LST") return "survival";
    return code;
}

bool StageSpawner::LoadStageData(const std::string& stageId, bool changeScene, bool force) {
    MyLog::Log("load stage " + stageId);
    const std::shared_ptr<StageData> row = SHVAsset::Main().GetFromSheet<StageData>(stageId);
    // Leaves before anything is written, so an unknown id keeps the current stage and the save's
    // last stage as they were.
    if (!row) return false;
    DataStorage::currentData->lastStage = stageId;
    stageData = row;
    if (!changeScene) return true;
    // Has to be set before `OpenStage`, since the stage scene that follows takes it in `OnCreate`.
    pickedSeed = DateTime::UtcNow().Ticks();
    OpenStage(stageId, force);
    return true;
}

// The order matters: the fight's random stream opens before the stage is set up, and the rules are
// loaded before `Init`, whose `RefreshStage` goes through them. The map comes last, because `Init`
// may load the test stage and a rule may replace the row.
void StageSpawner::OnCreate() {
    instance = this;
    randomStream = GlobalRandom::BeginStage(TakeFightSeed());
    BindButtons();
    allStageSettings = Resources::LoadAll<StageSettingsSO>(rulesFolder);
    for (const Ref<Label>& text : {survivalInfoText, survivalSubInfoText}) {
        if (text) text->SetText("");
    }
    Init();
    // A stage that the scene picked for itself has its stream already.
    pickedSeed.reset();
    // A row without a map id uses its own stage id as the map's name.
    if (mapController && stageData) mapController->SetMap(stageData->mapId.empty() ? stageData->id : stageData->mapId);
}

void StageSpawner::OnDestroy() {
    GlobalRandom::EndStage(randomStream);
}

void StageSpawner::BindButtons() {
    for (const Ref<Button>& button : retryButtons) {
        // Forced, because the scene to load is the one already open. `stageData` is static and
        // stays, so the same stage starts again.
        if (button) button->onClick.Subscribe(this, [] { UIFunctions::GoToSceneStatic(Scenes::ActiveName(), true); });
    }
    for (const Ref<Button>& button : mainMenuButtons) {
        if (button) button->onClick.Subscribe(this, [] { UIFunctions::GoToSceneStatic(menuScene); });
    }
}

void StageSpawner::Init() {
    if (left) leftCollider = left->GetComponent<Collider>();
    // An empty last scene is taken as the stage scene having been opened directly, so there is no
    // picked stage and the test stage and difficulty stand in. `RefreshStage` may still replace
    // that difficulty with the row's preset.
    if (DataStorage::lastScene.empty()) {
        CharacterSelect::trialCharacter = nullptr;
        CharacterSelect::trialSelectedCharacter = nullptr;
        LoadStageData(testStage, true, false);
        StageSelect::difficulty = testDifficulty;
    }
    // Without a row the spawner stays idle: no rules, no enemies and no first segment.
    if (!stageData) return;
    // Must be filled before `RefreshStage`, which looks up the row's enemy ids here and lets rules
    // add or replace entries.
    if (DataStorage::instance) allEnemies = DataStorage::instance->allEnemies;
    if (stageData->stageType == StageType::running) MakeFinishLine();
    RefreshStage();
    TellAnalytics(levelStartEvent);
    // Comes after `RefreshStage`, which may change the length: a row with 20 is below 28, so every
    // enemy waits for the rush. The first segment is delayed, so it is laid out with this value.
    if (segmentLength < shortSegment) rushEnemyPercent = 1;
}

void StageSpawner::MakeFinishLine() {
    const Ref<CallbackCollider> finish = right->GetOrAddComponent<CallbackCollider>();
    finish->enteredEvent.Subscribe(this, [this] { Win(); });
    // As a trigger the edge lets the player through and reports the contact instead of blocking
    // like a wall.
    if (const Ref<Collider> edge = right->GetComponent<Collider>()) edge->SetTrigger(true);
    if (right->ChildCount() > 0) right->Child(0).SetActive(true);
    notSegmented = true;
}

void StageSpawner::RefreshStage() {
    // Valid only until `ActivateRules`: a rule that replaces `stageData` may release this row, so
    // the code after that call reads `played` instead.
    const StageData& row = *stageData;
    totalChance = 0;
    currentSegment = -1;
    if (!row.presetDifficulty.empty()) {
        // A name that is no difficulty leaves the player's choice.
        if (const std::optional<Difficulty> preset = StageSelect::ParseDifficulty(row.presetDifficulty))
            StageSelect::difficulty = *preset;
    }
    // A length of 0 or less keeps the one set in the scene.
    if (row.segmentLength > 0) segmentLength = row.segmentLength;
    if (!StageSave::IsPlayable(row.id)) Delay(unplayableLeaveDelay, [] { UIFunctions::GoToSceneStatic(menuScene); });
    // Seeded from the row and not from the fight's stream, so a stage's layout starts from the
    // same random state on every run.
    Random layout(row.seed);
    currentRandomState = layout.State();
    if (row.stageType == StageType::survival || row.stageType == StageType::gold) {
        rushEnemyPercent = 1;
        // Set after the row's own length, so for survival and gold stages the rush length wins.
        segmentLength = rushSegmentLength;
        if (survivalInfoText) survivalInfoText->SetText("");
    }
    ActivateRules();
    // A rule may have put a row of its own in the place of the one that the stage began with.
    const StageData& played = *stageData;
    enemies.clear();
    for (const std::string& id : played.enemyTypes) {
        const Ref<EnemyEntity>* enemy = allEnemies.Find(id);
        // An id without a template is skipped and adds nothing to `totalChance`.
        if (!enemy || !*enemy) continue;
        (*enemy)->RefreshData();
        enemies.push_back(*enemy);
        // The sum covers exactly the entries of `enemies`: chances 3 and 1 give 4, and an id
        // listed twice is counted twice.
        totalChance += (*enemy)->enemyData.spawnChance;
    }
    // Drops a segment still pending from an earlier call, so that a repeated refresh does not
    // start two.
    delayNextSegment.Stop();
    delayNextSegment = Delay(firstSegmentDelay, [this] { NextSegment(); });
}

void StageSpawner::ActivateRules() {
    stageSettings.clear();
    for (const Ref<StageSettingsSO>& rule : allStageSettings) {
        // Conditions are checked one by one, after the earlier rules' `OnInit`, so what those
        // rules change can decide whether a later one applies.
        if (!rule->CheckCondition()) continue;
        stageSettings.push_back(rule);
        rule->OnInit();
        for (const Ref<EnemyEntity>& enemy : rule->specialEnemies) {
            if (!enemy) continue;
            const std::string& id = enemy->enemyData.id;
            // A rule's enemy replaces the template with the same id. When two active rules bring
            // the same id, the later one in `allStageSettings` wins.
            if (Ref<EnemyEntity>* same = allEnemies.Find(id)) {
                *same = enemy;
            } else {
                allEnemies.Add(id, enemy);
            }
        }
    }
}

void StageSpawner::SetTopZ(float z) {
    const Vec3 position = top->LocalPosition();
    top->SetLocalPosition({position.x, position.y, z});
    MyLog::Log(fmt::format("set top to: {}", z));
}

void StageSpawner::Win() {
    if (won) return;
    const Ref<GameController> controller = GameController::instance;
    if (controller && controller->IsGameOverShowing()) return;
    // Set before the calls below, so that a second `Win` raised by one of them returns at once.
    won = true;
    TellAnalytics(levelEndEvent);
    if (controller) controller->Win();
    SetUpEndButtons();
    SetEnabled(false);
    // Goes through a copy, since a rule may change `stageSettings` as it completes, which would
    // invalidate the loop's iterators.
    for (const Ref<StageSettingsSO>& rule : std::vector(stageSettings)) rule->OnCompleted();
}

void StageSpawner::SetUpEndButtons() {
    const bool retry = StageSave::IsPlayable(stageData->id) && !MenuController::dayChanged;
    for (const Ref<Button>& button : retryButtons) {
        if (button) button->SetInteractable(retry);
    }
    if (!nextStageButton) return;
    const std::string next = NextStageId();
    // The next stage on a harder difficulty waits until it has been cleared on the one below.
    const bool reached = StageSelect::difficulty == Difficulty::easy || !stageData->presetDifficulty.empty() ||
                         IsStageCleared(next, static_cast<Difficulty>(StageSelect::DifficultyIndex() - 1));
    // A missing row, as after a chapter's last stage, turns the button off. For `reached`,
    // difficulty index 2 asks for a clear at index 1, so the next stage needs at least two
    // results. Easy is tested first, which keeps the index from falling to -1.
    nextStageButton->SetInteractable(StageSave::GetStageData(next) && StageSave::IsPlayable(next) && reached);
    nextStageButton->onClick.Subscribe(this, [this] { NextStage(); });
}

void StageSpawner::NextStage() {
    MyLog::Log("next stage");
    // Forced, because the stage scene is already open and `OpenStage` would otherwise stay in it.
    LoadStageData(NextStageId(), true, true);
}

float StageSpawner::TopLocalZ() const {
    return top->LocalPosition().z;
}
