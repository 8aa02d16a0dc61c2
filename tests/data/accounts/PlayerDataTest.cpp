/*
 * Exercises the two stores of player data on a local backend: the key-value data of a user and the
 * objects of an entity. Requests are queued and answered when Exchange runs, so a test sends,
 * exchanges and then looks at what the callback received. The key-value store may spread a long
 * text over numbered keys, and the tests fix how such pieces are joined, dropped and cleared. The
 * entity store needs a further sign-in of its own and reports absence differently.
 */
#include "data/accounts/PlayfabEntityManager.h"
#include "data/accounts/PlayfabPlayerDataManager.h"
#include "data/accounts/TestSaveData.h"
#include "platform/services/AppSettings.h"
#include "support/LogCapture.h"
#include "support/ServiceFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Read = std::optional<std::pair<bool, std::shared_ptr<TestSaveData>>>;

class PlayerData : public ServiceFixture {
protected:
    // Registering also leaves the user signed in. The tests depend on that until one of them
    // forgets the credentials.
    PlayerData() {
        AppSettings::Current().backendUrl = "local://backend";
        Backend::RegisterUser({"ann@example.org", "ann", "honey-ann"}, [](const std::string&) {}, {});
        Exchange();
    }

    // A value of nullopt removes the key, which is how a test takes away a continuation left by an
    // earlier Put.
    void Put(const Backend::DataChanges& changes) {
        Backend::UpdateUserData(changes, [] {}, {});
        Exchange();
    }

    Backend::Data Stored() {
        Backend::Data data;
        Backend::GetUserData([&](const Backend::Data& read) { data = read; }, {});
        Exchange();
        return data;
    }

    // The outer optional stays empty when the callback never ran, so silence can be told from a
    // reported failure. Inside, the flag is the success and the pointer is the value, which may be
    // null even on success.
    Read Get(const std::string& key) {
        Read read;
        PlayfabPlayerDataManager::GetUserData<TestSaveData>(
            key, [&](bool success, auto value) { read.emplace(success, value); });
        Exchange();
        return read;
    }
};

const std::string record = R"({"health": 5, "level": 2, "nick": "Ann"})";

}  // namespace

TEST_F(PlayerData, ContinuedValuesAreJoinedAndTrailingPiecesDroppedUntilTheTextReads) {
    // The cuts fall so that no piece is valid JSON alone: the first is {"health": and the second
    // starts with the 5. Only the joined text can give the nick.
    Put({{"PlayerData", record.substr(0, 10)},
         {"PlayerData2", record.substr(10, 10)},
         {"PlayerData3", record.substr(20)}});
    Read read = Get("PlayerData");
    ASSERT_TRUE(read && read->first && read->second);
    EXPECT_EQ(read->second->nick, "Ann");

    LogCapture log;
    // Here the first entry is complete and the second spoils the joined text. Dropping the last
    // piece leaves a text that reads, at the price of one logged message.
    Put({{"PlayerData", record}, {"PlayerData2", "} tail"}, {"PlayerData3", std::nullopt}});
    read = Get("PlayerData");
    ASSERT_TRUE(read && read->first && read->second);
    EXPECT_EQ(read->second->health, 5);
    ASSERT_EQ(log.messages.size(), 1);
    EXPECT_THAT(log.messages[0], HasSubstr("2json reader: "));

    // With a single broken piece there is nothing left to drop, so the read ends as a failure.
    Put({{"PlayerData", "{\"health\": "}, {"PlayerData2", std::nullopt}});
    EXPECT_EQ(Get("PlayerData"), Read(std::pair(false, nullptr)));
    // The text null is valid JSON but yields no object, which counts as a failure too, unlike a
    // key that does not exist.
    Put({{"PlayerData", "null"}});
    EXPECT_EQ(Get("PlayerData"), Read(std::pair(false, nullptr)));
    EXPECT_EQ(Get("absent"), Read(std::pair(true, nullptr))) << "no such key is no failure";
}

TEST_F(PlayerData, AWriteOfTheSaveClearsItsContinuationAndOtherKeysWriteOneEntry) {
    Put({{"save json2", "old piece"}, {"PlayerData2", "kept"}});
    TestSaveData value{7, 1, "Bo"};
    std::vector<bool> written;
    PlayfabPlayerDataManager::SetUserData("save json", value, [&](bool success) { written.push_back(success); });
    PlayfabPlayerDataManager::SetUserData("PlayerData", value, [&](bool success) { written.push_back(success); });
    Exchange();
    EXPECT_THAT(written, ElementsAre(true, true));
    const Backend::Data stored = Stored();
    // A leftover continuation would be joined to the new, shorter text at the next read. Only the
    // save's key gets this clearing, so PlayerData2 stays.
    EXPECT_FALSE(stored.contains("save json2"));
    EXPECT_EQ(stored.at("PlayerData2"), "kept");
    EXPECT_EQ(Get("save json")->second->nick, "Bo");
}

TEST_F(PlayerData, NothingIsReadOrWrittenWithoutASignIn) {
    Backend::ForgetAllCredentials();
    LogCapture log;
    TestSaveData value;
    std::optional<bool> written;
    PlayfabPlayerDataManager::SetUserData("PlayerData", value, [&](bool success) { written = success; });
    // No Exchange comes before this check: the refusal reaches the callback at once, within the
    // call.
    EXPECT_EQ(written, false);
    EXPECT_EQ(Get("PlayerData"), Read(std::pair(false, nullptr)));
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("Set user data error: Not logged in"),
                                          HasSubstr("Get user data error: Not logged in")));
}

TEST_F(PlayerData, TheEntityStoreWantsItsSignInAndAnswersAnAbsentObjectWithNothing) {
    LogCapture log;
    int calls = 0;
    PlayfabEntityManager::UploadData("TestObject", TestSaveData{1, 2, "Cy"}, [&](bool) { ++calls; });
    PlayfabEntityManager::DownloadData<TestSaveData>("TestObject", [&](bool, auto) { ++calls; });
    Exchange();
    // Before the entity sign-in neither callback runs at all and only the log tells of it, whereas
    // the key-value store answers false.
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("Fail To Upload Data: Entity not authenticated"),
                                          HasSubstr("Failed To Download Data: Entity not authenticated")));

    std::optional<bool> authenticated;
    PlayfabEntityManager::AuthEntity([&](bool success) { authenticated = success; });
    Exchange();
    ASSERT_EQ(authenticated, true);
    std::optional<std::pair<bool, std::shared_ptr<TestSaveData>>> downloaded;
    PlayfabEntityManager::DownloadData<TestSaveData>("TestObject",
                                                     [&](bool ok, auto value) { downloaded.emplace(ok, value); });
    Exchange();
    // An absent object is answered with false and a null pointer, while an absent key in the other
    // store is answered with true and null.
    EXPECT_EQ(downloaded, std::pair(false, std::shared_ptr<TestSaveData>()));

    PlayfabEntityManager::UploadData("TestObject", TestSaveData{1, 2, "Cy"}, [&](bool ok) { authenticated = ok; });
    Exchange();
    PlayfabEntityManager::DownloadData<TestSaveData>("TestObject",
                                                     [&](bool ok, auto value) { downloaded.emplace(ok, value); });
    Exchange();
    ASSERT_TRUE(downloaded->first);
    EXPECT_EQ(downloaded->second->nick, "Cy");
}
