#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "data/save/SaveDataSecure.h"
#include "data/time/RecycleTime.h"
#include "platform/scene/Component.h"

class AudioClip;
class AudioSource;
class CharacterInfo;
class ConversationParser;
class EnemyEntity;
class Weapon;

/// The data hub: starts the game's data, keeps the tables (`SHVAsset::Main` and `Large`) up to date, and owns the save
/// record. Whoever changes `currentData` calls `Save` when the operation is complete.
class DataStorage final : public Component {
public:
    using WeaponSlots = std::array<Ref<Weapon>, CharacterProgressSecure::weaponSlots>;
    /// Names the cache file of the main tables and that of the large ones.
    enum class CacheType { cache, bigCache };

    static void Describe(Type<DataStorage>& type);

    /// Starts the hub, unless the first scene is one that leaves that to the first scene change.
    static void OnRun();
    /// Starts the hub anew, over some tenths of a second.
    static void Init();
    /// Whether the start has come as far as loading the save, with or without success.
    static bool HasLoaded();

    /// Writes the record to the device, unless there is none or it is not loaded whole.
    static void Save();
    /// Takes `loadedSave` into use, else the stored record, else a new one. A failure is logged and gives false; a
    /// `loadedSave` that fails leaves the record before it in use.
    static bool Load(std::shared_ptr<SaveDataSecure> loadedSave = nullptr);

    /// A negative value is spent, which the quests hear of. Gold may fall below 0.
    static void AddGold(int value);
    static int GetGold() { return currentData->gold; }

    /// The weapon templates of the hero who is fighting, a hero on trial too.
    static WeaponSlots EquippedWeapons();
    /// Copies `characterWeapons` into the record.
    static void CharacterWeaponsToString();
    /// Fills `characterWeapons` from the record.
    static void CharacterWeaponsToPref();

    /// Compares the numbers between "." and "_". Anything is later than an empty `comparer`.
    static bool IsLaterVersion(std::string_view version, std::string_view comparer);
    static void TimeChange(RecycleTime period);

    /// Pulls the main tables, unless a pull of them is under way.
    void UpdateData();
    /// The same for the large tables.
    void UpdateBigData();
    static void SaveCacheData(CacheType kind);
    /// Adopts the cached tables when they are later than those in use.
    static void LoadCacheData(CacheType kind);

    static inline Ref<DataStorage> instance;
    /// None before the load, and after one that found no usable record.
    static inline Ref<SaveDataSecure> currentData;
    /// The record that `currentData` names, for whoever must keep a part of it alive while it holds that part.
    static const std::shared_ptr<SaveDataSecure>& Record() { return record; }
    static inline OrderedMap<std::string, Ref<Weapon>> allWeaponsDict;
    /// How depth-sorted sprites turn their height into depth.
    static inline float zMultiplier = 1;
    /// The scene that the last scene change left.
    static inline std::string lastScene;
    /// The pulled tables name a later version of the game than the record's.
    static inline bool needUpdate = false;
    /// The main tables have been pulled in this run.
    static inline bool dataSynced = false;

    /// The main tables changed, or a record was loaded. There may be no record.
    static inline Event<> onSheetUpdate;
    static inline Event<> onBigSheetUpdate;
    /// For those who hold a part of the record in a form of their own. An exception here fails the load or the save.
    static inline Event<> onAfterLoad;
    static inline Event<> onBeforeSave;

    /// Each hero's equipment, by her name.
    OrderedMap<std::string, WeaponSlots> characterWeapons;
    OrderedMap<std::string, Ref<EnemyEntity>> allEnemies;
    OrderedMap<std::string, Ref<CharacterInfo>> allCharacters;

    /// Plays a sound once through the hub's own source, which lives as long as the app, for a sound that outlasts
    /// what plays it. None, or no hub, keeps quiet.
    static void PlayOneShot(const Ref<AudioClip>& clip);

private:
    void OnCreate() override;

    static Routine Starting();
    static void CreateHub();
    void IndexContent();
    /// Lets the banner of the event with a calendar arrive before its window is opened.
    static void CacheEventBanner();
    void CheckLargeTables();
    void OnDataPulled();
    void OnBigDataPulled();

    static void Use(std::shared_ptr<SaveDataSecure> save);
    static void HandOutRecord();
    static void CollectRecord();
    /// A tester may read the conversations from a sheet of her choice.
    static void UseTestersConversationSheet();

    static inline std::shared_ptr<SaveDataSecure> record;
    /// The weapon slots and the card store are filled from `record`, so that writing them back loses nothing.
    static inline bool handedOut = false;

    /// Carries the services that need the tables; activated just before the save is loaded.
    Ref<SceneObject> scripts;
    Ref<ConversationParser> conversationParser;
    Ref<AudioSource> audioSource;
    bool updatingData = false;
    bool updatingBigData = false;
};
