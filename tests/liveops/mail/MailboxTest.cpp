/*
 * Checks how mails are parsed, filtered for a player, shown, claimed and fetched. Backend text
 * goes through ParseBackendMails into playfabMails, RefreshData turns that into filteredMails, and
 * the window spawned by OpenMailbox shows the result. The lists are static, so a test fills
 * playfabMails, and the player id where it matters, before it calls RefreshData. The last test
 * takes the whole way instead, from a mail stored in the service to the open window.
 */
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "liveops/mail/MailSave.h"
#include "liveops/mail/MailboxSystem.h"
#include "platform/assets/Assets.h"
#include "platform/core/Json.h"
#include "platform/scene/Spawn.h"
#include "platform/services/backend/Backend.h"
#include "progression/inventory/Inventory.h"
#include "service/Service.h"
#include "service/accounts/PlayerStore.h"
#include "support/Game.h"

/// On a synced server clock, which dated mails need.
class Mailbox : public HubTest {
protected:
    Mailbox() {
        OnlineTime::RefreshTime(15);
        game.Run(0.5);
    }
};

namespace {

std::vector<std::string> Ids(const std::vector<MailboxData>& mails) {
    std::vector<std::string> ids;
    for (const MailboxData& mail : mails) ids.push_back(mail.id);
    return ids;
}

bool Listed(const std::string& id) {
    const auto ids = Ids(MailboxSystem::filteredMails);
    return std::ranges::find(ids, id) != ids.end();
}

Ref<SceneObject> OpenMailbox(Game& game) {
    const auto canvas = game.SpawnXml(R"(<Canvas name="Screen" />)");
    const auto window = Spawn(Assets::Load<SceneObject>("templates/liveops/Mailbox Window"), canvas);
    game.Run(0.5);
    return window;
}

}  // namespace

TEST_F(Mailbox, TheBackendListTakesTheFirstTextOfItsItemsAndAnEmptyListAsNone) {
    const auto mails = MailboxSystem::ParseBackendMails(R"([
        {"id": "two", "recipient": "all", "items": ["gold;5,muffin;2", "stella;9"]},
        {"id": "empty", "recipient": "all", "items": []},
        {"id": "absent", "title": "No one"},
        {"id": "dated", "recipient": "all", "expireBase": {"start": "2020-01-30T00:00:00", "useLocalTime": true}}])");
    ASSERT_EQ(mails.size(), 4u);
    // The first text holds the whole reward and is split at its commas; stella;9 sits in the
    // second text and is left out.
    EXPECT_EQ(mails[0].items, (std::vector<std::string>{"gold;5", "muffin;2"}));
    EXPECT_TRUE(mails[1].items.empty());
    EXPECT_TRUE(mails[2].items.empty());
    // A mail without a recipient reaches nobody, not even a player whose id is empty.
    EXPECT_FALSE(MailboxSystem::IsFor(mails[2], ""));
    EXPECT_EQ(mails[3].expireBase.start.Day(), 30);
    EXPECT_TRUE(mails[3].expireBase.useLocalTime);
    // The top level must be a list; a lone object throws instead of counting as no mails.
    EXPECT_THROW(MailboxSystem::ParseBackendMails(R"({"id": "not a list"})"), JsonError);
}

TEST_F(Mailbox, AMailReachesAllOrTheIdsThatItListsExactly) {
    // Ids are compared whole, by case and without trimming: the second entry of "A1, B2" is " B2",
    // so B2 is not reached. An empty id matches neither an empty recipient nor the gap beside a
    // stray comma, yet "all" still includes it.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"all", "", true},     {"all", "B2", true},     {"A1,B2", "B2", true},
        {"A1,B2", "A1", true}, {"A1, B2", "B2", false}, {"A1,B2", "b2", false},
        {"", "", false},       {"A1,", "", false},      {",A1", "", false},
    };
    for (const auto& [recipient, player, reached] : cases) {
        EXPECT_EQ(MailboxSystem::IsFor(MailboxData{.recipient = recipient}, player), reached)
            << recipient << " / " << player;
    }
}

TEST_F(Mailbox, OpenMailsForThePlayerAreSortedByTheDayOfTheMonthOfTheirStart) {
    // Must be set before RefreshData, which finds ME in the recipients of jan30.
    DataStorage::currentData->playfabId = "ME";
    MailboxSystem::playfabMails = MailboxSystem::ParseBackendMails(R"([
        {"id": "feb2", "recipient": "all", "start": "2026-02-02T00:00:00"},
        {"id": "jan30", "recipient": "OTHER,ME", "start": "2026-01-30T00:00:00"},
        {"id": "someone else", "recipient": "OTHER", "start": "2026-01-29T00:00:00"},
        {"id": "closed", "recipient": "all", "start": "2026-01-01T00:00:00", "expire": "2026-01-02T00:00:00"}])");
    MailboxSystem::RefreshData();
    const auto ids = Ids(MailboxSystem::filteredMails);
    const auto at = [&](const char* id) { return std::ranges::find(ids, id) - ids.begin(); };
    // The higher day of the month stands first, 30 before 2; with the newest date first it would
    // be the other way round.
    EXPECT_LT(at("jan30"), at("feb2"));
    EXPECT_TRUE(Listed("welcome"));
    EXPECT_FALSE(Listed("someone else"));
    EXPECT_FALSE(Listed("closed"));
    EXPECT_FALSE(Listed("tester_muffin"));
    EXPECT_FALSE(Listed("exclusion"));
}

TEST_F(Mailbox, AClaimPaysOnceAndABackendListDropsTheStatesOfUnlistedMails) {
    // The state of a mail that the new list does not name. It has to be gone after the refresh,
    // while gift gets exactly one state.
    DataStorage::currentData->saveMails.push_back({.id = "gone", .read = true});
    MailboxSystem::playfabMails = MailboxSystem::ParseBackendMails(
        R"([{"id": "gift", "recipient": "all", "title": "A gift", "items": ["gold;777"]}])");
    MailboxSystem::RefreshData();
    OpenMailbox(game);
    // Returns a fresh copy on each call, so a count sees the save as it is at that moment.
    const auto saves = [] { return DataStorage::currentData->saveMails; };
    EXPECT_EQ(std::ranges::count(saves(), "gone", &MailSave::id), 0);
    EXPECT_EQ(std::ranges::count(saves(), "gift", &MailSave::id), 1);
    EXPECT_TRUE(game.CanTap("Mailbox Window/Frame/Body/Page/Letters/List/Mail(Clone)"));

    const int gold = DataStorage::currentData->gold;
    game.Tap("A gift");
    game.Run(0.3);
    game.Tap("Letter/Actions/Claim");
    game.AwaitText("Items Earned!");
    game.Run(1);
    game.Tap("Items Earned/OK");
    game.Run(0.5);
    EXPECT_EQ(DataStorage::currentData->gold, gold + 777);
    EXPECT_FALSE(game.CanTap("Letter/Actions/Claim"));
    // Searches the save itself, because the iterator is used afterwards and one into the temporary
    // from saves() would dangle.
    const auto gift = std::ranges::find(DataStorage::currentData->saveMails, "gift", &MailSave::id);
    EXPECT_TRUE(gift->read && gift->claimed);
}

TEST_F(Mailbox, AMailWithItemsThatCannotBeReadOpensWithoutThemAndStaysUnclaimed) {
    // Announced first, as the steps below that read the items will report it.
    game.errors.Expect("The items of mail broken cannot be read");
    MailboxSystem::playfabMails = MailboxSystem::ParseBackendMails(R"([
        {"id": "broken", "recipient": "all", "title": "Broken", "message": "Still readable", "items": ["ghost;3"]}])");
    MailboxSystem::RefreshData();
    const auto window = OpenMailbox(game);
    game.Tap("Broken");
    game.Run(0.3);
    EXPECT_TRUE(game.Sees("Still readable"));
    // The button and the item row stay in the tree and are merely switched off, so they are looked
    // up by path and asked for IsActive.
    EXPECT_FALSE(window->Find("Frame/Body/Page/Reading/Letter/Actions/Claim")->IsActive());
    EXPECT_FALSE(window->Find("Frame/Body/Page/Reading/Letter/Items")->IsActive());
    const auto broken = std::ranges::find(DataStorage::currentData->saveMails, "broken", &MailSave::id);
    // Read and claimed are separate marks: opening the mail sets the first, and the second stays
    // false as nothing was paid.
    EXPECT_TRUE(broken->read);
    EXPECT_FALSE(broken->claimed);
}

TEST_F(Mailbox, ARefreshBeforeTheSignInWaitsForItAndTheOpenWindowShowsTheAnswer) {
    std::string player;
    // The id arrives through the callback, so the test has to wait for it before it can store a
    // mail for that player.
    Backend::RegisterUser({"post@example.org", "post", "honey-post"}, [&](const std::string& id) { player = id; }, {});
    game.RunUntil("the account", [&] { return !player.empty(); });
    PlayerStore(game.GetService().Data())
        .Write(player, PlayerStore::Shelf::readOnly, "mail",
               R"([{"id": "late", "recipient": "all", "title": "A late letter", "message": "Here at last."}])");
    // Dropped after the account is made and before the refresh is tapped, so that the refresh
    // finds nobody signed in.
    Backend::ForgetAllCredentials();
    OpenMailbox(game);

    game.Tap("Mailbox Window/Refresh");
    game.Run(2);
    // The flag stays up while the refresh waits for a sign-in, and its fall marks the answer
    // further down.
    EXPECT_TRUE(MailboxSystem::refreshingPlayfab);
    EXPECT_FALSE(game.Sees("A late letter"));

    // Refresh is not tapped again: the waiting one goes on by itself after the login.
    Backend::LoginWithUsername("post", "honey-post", [](const std::string&) {}, {});
    game.RunUntil("the backend's answer", [] { return !MailboxSystem::refreshingPlayfab; });
    game.Run(0.2);
    EXPECT_TRUE(game.Sees("A late letter")) << "the open window is drawn again";
}
