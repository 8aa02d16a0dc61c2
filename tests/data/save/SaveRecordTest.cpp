/*
 * Pins the text format of the save record in both directions: what is written for each kind of
 * value, what is accepted on reading, and what a member gets when the text lacks it. Reading and
 * the adjustments after a load are separate steps, Deserialize and then OnLoaded, and are tested
 * apart. The unique ids that a record hands out are checked as base 62 counting.
 */
#include "data/save/CustomBaseNumber.h"
#include "data/save/SaveDataSecure.h"
#include "platform/assets/AssetFiles.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::IsEmpty;
using SaveRecord = BareGameTest;

namespace {

std::string LateGameSave() {
    return Files::Read(AssetFiles::Locate("saves/late-game.json").value());
}

}  // namespace

TEST_F(SaveRecord, ALateGameSaveIsWrittenBackByteForByte) {
    const std::string text = LateGameSave();
    const auto save = SaveDataSecure::Deserialize(text);
    EXPECT_EQ(save->Serialize(), text);

    // An equal text alone could hide a value misread and miswritten in the same way, so single
    // members are checked too, mostly extremes: negative gold, the largest date, an empty plant
    // slot.
    EXPECT_EQ(save->gold, -250);
    EXPECT_EQ(save->offersShownDate.At("starter_pack"), DateTime::Max());
    EXPECT_EQ(save->playTime, TimeSpan::FromDays(3) + TimeSpan::FromSeconds(4 * 3600 + 5 * 60 + 6.5));
    // This is the largest unsigned 32-bit number; a signed int could not hold it.
    EXPECT_EQ(save->generatorGachas.At("standard").count, 4'294'967'295u);
    EXPECT_EQ(save->generatorGachas.At("standard").seed, -1'234'567);
    EXPECT_FALSE(save->plantSaves[1]);
    EXPECT_EQ(save->plantSaves[0]->plantTime, DateTime(2027, 3, 9, 7, 30, 15));
    EXPECT_EQ(save->charactersProgress.At("Vovev").equippedWeapons[1], "");
    EXPECT_FLOAT_EQ(save->charactersProgress.At("Rado").bond, 0.125f);
    EXPECT_THAT(save->stageResults.At("1-1"), ElementsAre(35.5f, 61.25f, 0.0f));
    EXPECT_EQ(save->roguelikeSaveData->furthestNode, 23);
    EXPECT_EQ(save->roguelikeSaveData->roguelikeBuffDatas[0].statusValue.statusType, StatusType::attack);
    EXPECT_TRUE(save->betaTester);
}

TEST_F(SaveRecord, ANewPlayersRecordIsWrittenWithItsValuesAsText) {
    const auto save = SaveDataSecure::New();
    save->conversationsWatched = {"A", "B", "A"};
    const Json json = Json::Parse(save->Serialize());
    // Numbers are written as strings. Truth values come in two forms: betaTester is the text
    // "False", prologueDone a real JSON boolean.
    EXPECT_EQ(json["gold"].Text(), "500");
    EXPECT_TRUE(json["gold"].IsString());
    EXPECT_EQ(json["energyBlueprint"].Text(), "3");
    EXPECT_EQ(json["betaTester"].Text(), "False");
    EXPECT_TRUE(json["prologueDone"].IsBool());
    EXPECT_EQ(json["firstOfferStart"].Text(), "");
    EXPECT_EQ(json["playTime"].Text(), "00:00:00");
    EXPECT_TRUE(json["lastVersion"].IsNull());
    // An unset map is written as null, but an empty one, such as charactersProgress, as an object
    // without members.
    EXPECT_TRUE(json["generatorGachas"].IsNull());
    EXPECT_EQ(json["highestVersion"].Text(), save->highestVersion);
    EXPECT_EQ(json["plantSaves"].Items().size(), 4u);
    EXPECT_TRUE(json["roguelikeSaveData"].IsObject());
    EXPECT_EQ(json["charactersProgress"].Members().size(), 0u);
    // The repeated "A" is dropped from the record itself, and the first appearances keep their
    // order.
    EXPECT_THAT(save->conversationsWatched, ElementsAre("A", "B"));

    std::vector<std::string> keys;
    for (const auto& [name, value] : json.Members()) keys.push_back(name);
    // This stops the test before the index below could run past the end. A new member changes the
    // count, and one placed before gold also shifts position 35.
    ASSERT_EQ(keys.size(), 68u);
    EXPECT_EQ(keys.front(), "selectedCharacter");
    EXPECT_EQ(keys[35], "gold");
    EXPECT_EQ(keys.back(), "forceLoad");
}

TEST_F(SaveRecord, MembersThatATextLacksKeepTheValuesOfARecordBeingRead) {
    // The text mixes an older name, offersBought, which is read into cooldownOffers, with a
    // boolean given as text, dates that cannot be read and a member no record has. None of them
    // makes the reading fail.
    const auto save = SaveDataSecure::Deserialize(R"({"offersBought": ["a", "b", "a"], "muffin": 12,
        "firstGacha": "true", "reviewAsked": true, "onlineTime": "not a date", "lastSignIn": "",
        "unknownMember": [1, 2]})");
    EXPECT_EQ(save->gold, 500);
    EXPECT_EQ(save->muffin, 12);
    EXPECT_EQ(save->uniqueItemId, "0");
    EXPECT_EQ(save->energyBlueprint, 3);
    EXPECT_TRUE(save->firstGacha);
    EXPECT_TRUE(save->reviewAsked);
    EXPECT_EQ(save->onlineTime, DateTime::Min());
    EXPECT_EQ(save->lastSignIn, DateTime::Min());
    EXPECT_THAT(save->saveMails, IsEmpty());
    EXPECT_THAT(save->cooldownOffers, ElementsAre("a", "b"));
    EXPECT_THAT(save->seenGacha, IsEmpty());
    EXPECT_THAT(save->unlockedWeapons, IsEmpty());
    EXPECT_EQ(save->plantSaves.size(), 4u);
    EXPECT_EQ(save->bossContinousSave.chanceLeft, 3);
    // A record read from text gets no roguelike data unless the text has some, whereas New creates
    // it.
    EXPECT_FALSE(save->roguelikeSaveData);
    EXPECT_TRUE(save->highestVersion.empty());
}

TEST_F(SaveRecord, TextThatIsNoRecordNamesThePlace) {
    // The place is a path with indexes from zero, so the second shop is saveShops[1]. The empty
    // place matches any message: for the text cut short only the type of the error counts.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"gold": "lots"})", "gold"},
        {R"({"saveShops": [{"id": "a"}, {"bought": "two"}]})", "saveShops[1].bought"},
        {R"({"gold": "500",)", ""},
        {"[]", "no save record"},
    };
    for (const auto& [text, place] : cases) {
        try {
            SaveDataSecure::Deserialize(text);
            ADD_FAILURE() << text << " was read";
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(place)) << text;
        }
    }
}

TEST_F(SaveRecord, ALoadFromTheDeviceCapsTheEnergiesAndKeepsTheRun) {
    const auto save = SaveDataSecure::Deserialize(R"({"energyTalent": "7", "energyBlueprint": "2",
        "energyEvent": "9", "roguelikeSaveData": {"furthestNode": 14, "roguelikeUpgrades": {"guild_hp": 2}}})");
    save->OnLoaded();
    // Energies above 3 are cut to 3, while the 2 below stays 2: loading caps but does not refill.
    EXPECT_EQ(save->energyTalent, 3);
    EXPECT_EQ(save->energyBlueprint, 2);
    EXPECT_EQ(save->energyEvent, 3);
    ASSERT_TRUE(save->roguelikeSaveData);
    EXPECT_EQ(save->roguelikeSaveData->furthestNode, 14);
    EXPECT_EQ(save->roguelikeSaveData->roguelikeUpgrades.At("guild_hp"), 2);
}

TEST_F(SaveRecord, UniqueIdsCountInBase62) {
    using namespace CustomBaseNumber;
    // Digits run from 0 to 9, then a to z, then A to Z, so "Z" is 61 and carries over to "10".
    // "ZZ" is 61 * 62 + 61 = 3843, and one more is 62 * 62, written "100". Empty text counts as
    // zero.
    const std::pair<const char*, const char*> steps[] = {{"0", "1"},  {"9", "a"}, {"z", "A"},
                                                         {"Z", "10"}, {"", "1"},  {"ZZ", "100"}};
    for (const auto& [before, after] : steps) EXPECT_EQ(AddToCustomBase(before, 1), after) << before;
    EXPECT_EQ(Int32ToString(0), "0");
    EXPECT_EQ(StringToInt32("10"), 62);
    EXPECT_EQ(Int32ToString(255, 16), "ff");

    SaveDataSecure save;
    for (int i = 0; i < 62; ++i) save.AddUniqueItemId();
    EXPECT_EQ(save.uniqueItemId, "10");
}
