/*
 * Starts the game's data hub and keeps the player's record and the data tables in step with it.
 * Starting creates the hub, loads cached tables, indexes characters and weapons, then loads the
 * save and pulls newer tables. A record passes through Use, migration, repair and HandOutRecord
 * before Save will write it, and Save first collects the live state back into it. Main tables are
 * pulled on each start; the large ones follow when the main header names a later version of them.
 */
#include "data/hub/DataStorage.h"

#include "app/debug/DebugActivation.h"
#include "app/popup/PopUp.h"
#include "app/remote/TextureCache.h"
#include "app/widgets/DelayedFunction.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/GlobalReferences.h"
#include "data/save/PeriodResets.h"
#include "data/save/SaveMigrations.h"
#include "data/save/SaveStore.h"
#include "data/tables/SHVAsset.h"
#include "data/tables/SheetData.h"
#include "data/time/OnlineTime.h"
#include "liveops/events/GameEventData.h"
#include "liveops/pass/BearPassWindow.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/Application.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/enemies/EnemyEntity.h"
#include "story/ConversationData.h"
#include "story/ConversationParser.h"

REGISTER_TYPE(DataStorage);
// After the hooks of those who listen to the hub.
STARTUP_HOOK(DataStorage, OnRun, 10);

namespace {

constexpr float startStepSeconds = 0.1f;
constexpr int highestSavedLevel = 1000;

SHVAsset& AssetOf(DataStorage::CacheType kind) {
    return kind == DataStorage::CacheType::bigCache ? SHVAsset::Large() : SHVAsset::Main();
}

// Without a header row the result is a default SheetData, so callers can compare versions without
// a null test.
SheetData HeaderOf(SHVAsset& tables) {
    const auto header = tables.GetFromSheet<SheetData>("0");
    return header ? *header : SheetData();
}

/// A stage under way keeps the weapons that it began with.
void RefreshWeapons() {
    if (Scenes::ActiveName() == "Main") return;
    for (const Ref<Weapon>& weapon : GlobalReferences::Instance().allWeapons) weapon->RefreshData();
}

// Underscores count as dots and a piece that is no number as 0, so "1.2_3" gives 1, 2, 3.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : Text::Split(Text::Replace(version, "_", "."), '.'))
        numbers.push_back(Numbers::ParseInt(piece).value_or(0));
    return numbers;
}

}  // namespace

void DataStorage::Describe(Type<DataStorage>& type) {
    type.Requires<AudioSource>();
    type.Field("scripts", &DataStorage::scripts);
    type.Field("conversationParser", &DataStorage::conversationParser);
    type.Action("InitFromUI", &DataStorage::Init);
    type.Action("Save", &DataStorage::Save);
    type.Action("UpdateData", &DataStorage::UpdateData);
    type.Action("UpdateBigData", &DataStorage::UpdateBigData);
}

void DataStorage::OnRun() {
    if (Scenes::ActiveName() != "Splash" && Scenes::ActiveName() != "Debug Scene") Init();
}

void DataStorage::Init() {
    static Ref<SceneObject> starter;
    lastScene.clear();
    Log::Info("Current culture: en-US");
    // A second start begins again from the first step.
    if (starter) starter->DestroyNow();
    starter = SceneObject::Create("Init Data Storage");
    starter->MakePersistent();
    // The routine runs on its own persistent object, since it must outlive scene changes and the
    // old hub that CreateHub destroys.
    starter->AddComponent<DelayedFunction>()->StartRoutine(Starting());
}

bool DataStorage::HasLoaded() {
    // Starting switches scripts on after the main cache is loaded, so this can be true while the
    // large tables are still on their way.
    return instance && instance->scripts->IsActive();
}

Routine DataStorage::Starting() {
    const auto elapsed = [began = Clock::Current().MonotonicSeconds()] {
        return Clock::Current().MonotonicSeconds() - began;
    };
    // Real time keeps the start going even when game time is paused.
    const Wait step = Wait::RealSeconds(startStepSeconds);
    Log::Info("init data storage");
    CreateHub();
    co_await step;

    SHVAsset::Large().InitInBackground(instance);
    SHVAsset::Main().Init(instance);
    co_await step;

    // Load needs these indexes: it fills the progress entries and the weapon slots from them.
    instance->IndexContent();
    co_await step;

    // The cache comes first: a load clears and caps items by the tables, and must not go by outdated ones.
    LoadCacheData(CacheType::cache);
    instance->scripts->SetActive(true);
    Load();
    instance->UpdateData();
    while (!SHVAsset::Large().IsReady()) co_await step;
    // The large cache is loaded only once its asset reports ready, which the background start
    // brings about at its own pace.
    LoadCacheData(CacheType::bigCache);
    co_await step;

    // Subscribing this late keeps the updates raised during Load from comparing large table
    // versions before the large cache is in. The raise that follows makes the first comparison,
    // and also covers a main pull that ended in the meantime.
    onSheetUpdate.Subscribe(instance.Get(), &DataStorage::CheckLargeTables);
    onSheetUpdate.Raise();
    const double seconds = elapsed();
    Log::Info("Load time: {:.3f}", seconds);
    co_await Wait::Frame();
    // Only errors reach the log file.
    Log::Error("Load time: {:.3f}", seconds);
}

void DataStorage::CreateHub() {
    if (instance) instance->Self().DestroyNow();
    // The weapon slots went with the old hub.
    handedOut = false;
    Spawn(Resources::Load<DataStorage>("Data Storage"))->Self().MakePersistent();
    Random::Shared().Seed(DateTime::Now().Millisecond());
}

void DataStorage::OnCreate() {
    instance = this;
    audioSource = GetComponent<AudioSource>();
    OnlineTime::OnDayChange.Subscribe(this, [] {
        // The handlers for a new day, week or month use currentData without a test, so time checks
        // belong after a record is in use.
        TimeChange(RecycleTime::daily);
        PeriodResets::BeginDay(*currentData);
    });
    OnlineTime::OnWeekChange.Subscribe(this, [] { TimeChange(RecycleTime::weekly); });
    OnlineTime::OnMonthChange.Subscribe(this, [] { TimeChange(RecycleTime::monthly); });
    Application::onQuit.Subscribe(this, &DataStorage::Save);
    Application::onPause.Subscribe(this, [](bool paused) {
        // A paused app can be ended by the system without a quit, so this may be the last chance
        // to save.
        if (paused) Save();
    });
    // The savedTime link looks up currentData at each call, so it follows the record when Use
    // swaps it and gives null while there is none.
    OnlineTime::links = {.savedTime = [] { return currentData ? &currentData->onlineTime : nullptr; },
                         .isTester = &DebugActivation::CheckTester,
                         .setPending = &PopUp::TestLoading,
                         .showMessage = [](const std::string& text) { PopUp::Message(text); }};

    for (const Ref<EnemyEntity>& enemy : GlobalReferences::Instance().allEnemies) {
        // Empty entries are skipped, but a repeated id throws, since lookups by id need one enemy
        // for each.
        if (enemy && !allEnemies.Add(enemy->enemyData.id, enemy))
            throw std::invalid_argument(fmt::format("Two enemies have the id \"{}\"", enemy->enemyData.id));
    }
    CacheEventBanner();
}

// Requests the banner of the first event that has both a daily sign-in and an image, then stops.
// The callback is empty because the sprite isn't needed yet.
void DataStorage::CacheEventBanner() {
    for (const auto& event : SHVAsset::Main().GetSheet<GameEventData>()) {
        if (event->dailySignIn.empty() || event->imageURL.empty()) continue;
        TextureCache::GetSprite(event->imageURL, [](const std::shared_ptr<Sprite>&) {});
        return;
    }
}

void DataStorage::IndexContent() {
    for (const Ref<CharacterInfo>& character : GlobalReferences::Instance().allCharacters) {
        if (!allCharacters.Add(character->Name(), character))
            throw std::invalid_argument(fmt::format("Two characters have the name \"{}\"", character->Name()));
        // Each character gets a set of slots here, which the copies to and from the save then fill
        // and read.
        characterWeapons.Add(character->Name(), {});
    }
    for (const Ref<Weapon>& weapon : GlobalReferences::Instance().allWeapons) allWeaponsDict.Add(weapon->Id(), weapon);
}

void DataStorage::UpdateData() {
    // A call during a running pull does nothing. The flag is cleared on success and failure alike,
    // so a failed pull can be tried again.
    if (std::exchange(updatingData, true)) return;
    Log::Info("updating data start");
    SHVAsset::Main().Init(this);
    SHVAsset::Main().PullData([this](bool success) {
        updatingData = false;
        Log::Info("updating data {}!", success ? "success" : "fail");
        if (success) OnDataPulled();
    });
}

void DataStorage::OnDataPulled() {
    onSheetUpdate.Raise();
    dataSynced = true;
    SaveCacheData(CacheType::cache);
    RefreshWeapons();
    // A record without a last version counts as outdated, since any version is later than an empty
    // one.
    if (currentData) needUpdate = IsLaterVersion(HeaderOf(SHVAsset::Main()).version, currentData->lastVersion);
    audioSource->SetPitch(1);
    audioSource->Play();
}

// The main header names the large version that belongs with it. With "1.3" there and "1.2" in the
// large tables a pull starts; with equal versions nothing happens.
void DataStorage::CheckLargeTables() {
    if (currentData) BearPassWindow::CheckID();
    if (IsLaterVersion(HeaderOf(SHVAsset::Main()).versionBigData, HeaderOf(SHVAsset::Large()).versionBigData))
        UpdateBigData();
}

void DataStorage::UpdateBigData() {
    if (std::exchange(updatingBigData, true)) return;
    Log::Info("updating big data");
    SHVAsset::Large().Init(this);
    SHVAsset::Large().PullData([this](bool success) {
        updatingBigData = false;
        if (success) OnBigDataPulled();
    });
}

void DataStorage::OnBigDataPulled() {
    Log::Info("updating big data success!");
    // This is a separate event from onSheetUpdate, so a finished large pull doesn't run
    // CheckLargeTables again.
    onBigSheetUpdate.Raise();
    SaveCacheData(CacheType::bigCache);
    // The parsed conversations came from the old tables and have to be parsed anew.
    ConversationParser::isParsed = false;
    audioSource->SetPitch(2);
    audioSource->Play();
    // At pitch 2 the clip plays in half its length, so waiting the full length puts the pitch back
    // only after the sound has ended.
    Delay(audioSource->Clip()->Length(), [this] { audioSource->SetPitch(1); });
}

// The enumerator's name is also the cache's name, here and in LoadCacheData, so renaming one would
// leave its stored cache unread.
void DataStorage::SaveCacheData(CacheType kind) {
    Log::Guard([&] { AssetOf(kind).SaveCache(EnumName(kind)); });
}

void DataStorage::LoadCacheData(CacheType kind) {
    AssetOf(kind).LoadCache(EnumName(kind));
}

void DataStorage::Save() {
    // Until HandOutRecord has finished, the slots don't mirror the record, and collecting them
    // would overwrite its weapons with stale or empty ones.
    if (!record || !handedOut) return;
    const int level = CharacterProgressSecure::HighestLevel();
    if (!record->prologueDone && (level < 0 || level > highestSavedLevel)) return;
    Log::Info("saving data");
    // A record is written only if collecting went through, so a half-collected one doesn't replace
    // the stored save.
    if (Log::Guard(CollectRecord)) {
        SaveStore::Write(*record);
    } else {
        SaveStore::ReportUnsaved();
    }
}

// Makes the given save current, or the stored one when none is given, and returns whether that
// worked. If a given save fails before it is handed out, the record that was in use comes back,
// yet the result is still false.
bool DataStorage::Load(std::shared_ptr<SaveDataSecure> loadedSave) {
    Log::Info("load data called");
    // This must come before Use, which drops the record and clears handedOut. Collecting first
    // brings the fallback up to date with the live state.
    const auto previous = loadedSave && handedOut && Log::Guard(CollectRecord) ? record : nullptr;
    Use(loadedSave);
    try {
        if (loadedSave) Log::Info("loading loaded save");
        if (!loadedSave) Use(SaveStore::Read());
        // This is settled before a new record is made, so a new player's record doesn't count as
        // migrated and isn't saved by the step below.
        const bool mustSave = record && SaveMigrations::Migrate(*record);
        if (!record) Use(SaveDataSecure::New());
        SaveMigrations::Repair(*record);
        HandOutRecord();
        onSheetUpdate.Raise();
        // The time handlers reset parts of the current record, so it must be migrated and handed
        // out by now.
        OnlineTime::CheckTimeChange();
        if (mustSave) Save();
        return true;
    } catch (const SaveMigrations::LaterRelease& error) {
        Log::Error("Error load save: {}", error.what());
        // Without a record Save returns at once, so the stored save of a later release isn't
        // overwritten.
        Use(nullptr);
        SaveMigrations::ReportLaterRelease();
    } catch (const std::exception& error) {
        Log::Error("Error load save: {}", error.what());
        // A failure after the hand-out leaves the new record in use and still able to be saved, so
        // nothing is reported.
        if (!previous && !handedOut) SaveStore::ReportUnsaved();
    }
    if (previous && !handedOut) {
        Use(previous);
        Log::Guard(HandOutRecord);
    }
    return false;
}

// Keeps the plain pointer currentData equal to the owning record. Clearing handedOut holds Save
// back until HandOutRecord has spread the new record.
void DataStorage::Use(std::shared_ptr<SaveDataSecure> save) {
    record = std::move(save);
    currentData = record.get();
    handedOut = false;
}

void DataStorage::HandOutRecord() {
    RefreshWeapons();
    for (const Ref<Weapon>& weapon : GlobalReferences::Instance().allWeapons) {
        // A weapon that the save has no level for starts at 1, and the entry must exist before
        // LoadLevel runs.
        record->levelWeapons.Add(weapon->Id(), 1);
        weapon->LoadLevel();
    }
    // The slot copies look up every indexed character in the record, so characters added since the
    // save was written need an entry first.
    for (const auto& [name, character] : instance->allCharacters) record->charactersProgress.Add(name, {});
    CharacterWeaponsToPref();
    UseTestersConversationSheet();
    onAfterLoad.RaiseUnguarded();
    // Set last: an exception from a listener above leaves it false, which makes Load fall back and
    // keeps Save from writing.
    handedOut = true;
}

void DataStorage::UseTestersConversationSheet() {
    const std::string& wanted = record->conversationSheetName;
    if (wanted.empty() || wanted == ConversationParser::SheetName() || !DebugActivation::CheckTester()) return;
    ConversationParser::ChangeSheet(wanted);
    if (Scenes::ActiveName() == "Dialogue") instance->UpdateBigData();
}

void DataStorage::CollectRecord() {
    CharacterWeaponsToString();
    onBeforeSave.RaiseUnguarded();
}

void DataStorage::CharacterWeaponsToString() {
    for (const auto& [name, slots] : instance->characterWeapons) {
        auto& ids = currentData->charactersProgress.At(name).equippedWeapons;
        // An empty slot is stored as an empty id, which CharacterWeaponsToPref turns back into an
        // empty slot.
        for (size_t i = 0; i < slots.size(); ++i) ids[i] = slots[i] ? slots[i]->Id() : "";
    }
}

void DataStorage::CharacterWeaponsToPref() {
    for (auto& [name, slots] : instance->characterWeapons) {
        const auto& ids = currentData->charactersProgress.At(name).equippedWeapons;
        for (size_t i = 0; i < slots.size(); ++i)
            slots[i] = ids[i].empty() ? nullptr : allWeaponsDict.ValueOr(ids[i], slots[i]);
    }
}

// During a trial the slots are built from the trial character's own ids, so the player's saved
// equipment stays untouched. The result is a copy, and changing it doesn't re-equip anyone.
DataStorage::WeaponSlots DataStorage::EquippedWeapons() {
    const auto& trial = CharacterSelect::trialCharacter;
    if (!trial) return instance->characterWeapons.At(CharacterSelect::SelectedCharacter()->Name());
    WeaponSlots slots;
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = allWeaponsDict.ValueOr(trial->equippedWeapons[i]);
    return slots;
}

void DataStorage::AddGold(int value) {
    // The sum is taken as a double so that it can't wrap around as an int: 2,000,000,000 plus
    // 500,000,000 reaches TruncateToInt as 2,500,000,000.
    currentData->gold = TruncateToInt(static_cast<double>(currentData->gold) + value);
    // Quests count spending as a positive amount, so a value of -50 adds 50 to their progress.
    if (value < 0) QuestSystem::QuestProgress({"spend", "gold"}, -static_cast<float>(value));
}

// Compares number by number, so "1.10" is later than "1.9". An empty comparer makes any version
// later, even an empty one.
bool DataStorage::IsLaterVersion(std::string_view version, std::string_view comparer) {
    if (comparer.empty()) return true;
    if (version.empty()) return false;
    const std::vector<int> numbers = VersionNumbers(version);
    std::vector<int> compared = VersionNumbers(comparer);
    // The comparer is padded with zeros or cut to the version's length: "1.2.1" against "1.2"
    // compares with 1.2.0 and is later, while "1.2" against "1.2.1" compares with 1.2 and is not.
    compared.resize(numbers.size());
    return numbers > compared;
}

void DataStorage::TimeChange(RecycleTime period) {
    PeriodResets::TimeChange(*currentData, period);
}

void DataStorage::PlayOneShot(const Ref<AudioClip>& clip) {
    // Without a clip or a hub the call does nothing, so it can be made before the start has
    // created one.
    if (clip && instance && instance->audioSource) instance->audioSource->PlayOneShot(clip);
}
