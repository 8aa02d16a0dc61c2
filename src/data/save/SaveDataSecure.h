#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/CharacterProgressSecure.h"
#include "hub/delivery/DeliverySave.h"
#include "hub/farm/PlantSave.h"
#include "hub/food/FoodBuffSave.h"
#include "liveops/mail/MailSave.h"
#include "liveops/offers/MonthlyMuffins.h"
#include "liveops/pass/BearPassSave.h"
#include "liveops/quests/QuestSave.h"
#include "liveops/shop/ShopSave.h"
#include "progression/gacha/GeneratorGacha.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "stages/progress/BossContinousSave.h"
#include "stages/progress/StageSave.h"

/// The player's whole progress. The names and the order of the fields are those of the stored JSON, misspelt or unused.
class SaveDataSecure final : public Object {
public:
    using Ids = std::vector<std::string>;
    using Counts = OrderedMap<std::string, int>;

    static constexpr int maxEnergyBlueprint = 3;
    static constexpr int maxEnergyTalent = 3;
    static constexpr size_t plotCount = 4;
    static constexpr size_t deliveryCount = 3;

    static void Describe(Type<SaveDataSecure>& type);

    /// What a new player starts with.
    static std::shared_ptr<SaveDataSecure> New();
    /// Reads a record and makes up the parts that it lacks. Throws a `JsonError` that names the place.
    static std::shared_ptr<SaveDataSecure> Deserialize(std::string_view text);

    /// Drops the repeats among the watched conversations first.
    std::string Serialize();
    /// Caps the energies of a record that came from the device.
    void OnLoaded();
    void AddUniqueItemId();

    /// Empty, or no hero's name, means "Vovev".
    std::string selectedCharacter;
    std::string cookingCharacter;
    /// The hero on the main screen: her name, ";" and a skin id.
    std::string frontCharacter;
    std::string frontBG;
    float frontScale = 0;
    Vec3 frontPosition{0};
    Counts levelWeapons;
    OrderedMap<std::string, CharacterProgressSecure> charactersProgress;
    Ids unlockedWeapons;
    Ids unlockedSkins;
    /// Belongs to the `Inventory`.
    Counts ownedItems;
    /// Belongs to the `CardSystem`.
    OrderedMap<std::string, std::string> ownedCards;
    Ids offersBought;
    /// A set.
    Ids cooldownOffers;
    Ids conversationsWatched;
    OrderedMap<std::string, DateTime> offersShownDate;
    OrderedMap<std::string, QuestSave> saveQuests;
    std::vector<ShopSave> saveShops;
    std::vector<MailSave> saveMails;
    std::vector<std::optional<PlantSave>> plantSaves{plotCount};
    std::vector<std::optional<DeliverySave>> deliverySaves{deliveryCount};
    Ids redeemedCoupons;
    /// A set.
    Ids seenGacha;
    /// Each stage's best seconds by difficulty, as far as the highest one cleared; 0 is no time.
    OrderedMap<std::string, std::vector<float>> stageResults;
    OrderedMap<std::string, StageSave> stageSaves;
    int clearedStage = 0;
    bool prologueDone = false;
    TimeSpan playTime;
    DateTime firstOfferStart;
    /// The last server time seen.
    DateTime onlineTime;
    DateTime lastSignIn;
    int signInCount = 0;
    std::string eventSignInId;
    DateTime eventLastSignIn;
    int eventSignInCount = 0;
    /// Change it through `DataStorage::AddGold`.
    int gold = 500;
    int muffin = 0;
    /// The version of the game that last loaded the record.
    std::string lastVersion;
    std::string highestVersion;
    bool betaTester = false;
    bool earlyRewardClaimed = false;
    int analogType = 0;
    bool reviewAsked = false;
    OrderedMap<std::string, GeneratorGacha> generatorGachas;
    /// This player's part of every banner's seed.
    int gachaID = 0;
    std::string googleId;
    std::string playfabId;
    MonthlyMuffins monthlyMuffins;
    /// A tester's choice of conversation sheet.
    std::string conversationSheetName;
    std::string lastStage;
    std::vector<int> claimedDaily;
    int energyBlueprint = maxEnergyBlueprint;
    int energyTalent = maxEnergyTalent;
    int energyEvent = 0;
    /// By chapter, today.
    Counts survivalWavePassed;
    /// A set.
    std::vector<int> doubleMuffinBought;
    /// Units gained towards each item's limit.
    Counts limitedItemCount;
    /// Bought beyond the free ones.
    int farmPlots = 0;
    BearPassSave bearPassSave;
    std::optional<FoodBuffSave> foodBuffSave;
    int caveFloorsCompleted = 0;
    /// Claimed today.
    bool muffinDaily = false;
    /// The announcements were shown today.
    bool annShown = false;
    bool firstGacha = false;
    /// The next card's id, a number in base 62.
    std::string uniqueItemId = "0";
    /// Reach it through `RoguelikeSaveData::Instance`.
    std::optional<RoguelikeSaveData> roguelikeSaveData;
    BossContinousSave bossContinousSave;
    /// Marks a cloud copy that must be loaded rather than written over.
    bool forceLoad = false;
};
