/*
 * Checks what the account service accepts, refuses and stores. Post sends raw JSON with a ticket
 * of the test's choice, while Failure runs an operation of Backend and drives the exchange and the
 * clock until it is over. Both ways lead to an optional BackendErrorCode, where empty means
 * success. The client keeps its own sign-in, so an account made through Post does not sign Backend
 * in.
 */
#include "platform/services/AppSettings.h"
#include "platform/services/backend/Backend.h"
#include "platform/storage/Files.h"
#include "service/accounts/BackendRoute.h"
#include "support/ServiceFixture.h"

using namespace testing;
using enum BackendErrorCode;

namespace {

struct Player {
    std::string id;
    std::string ticket;
};

/// Speaks to the service directly, as a hostile client could.
Json Post(const std::string& operation, const std::string& body, const std::string& ticket = "") {
    // The ticket goes out in both headers, so callers need not care which one an operation reads.
    // An empty one counts as notAuthenticated, a made-up one as invalidSessionTicket.
    const HttpHeaders headers = {
        {"X-Authorization", ticket}, {"X-EntityToken", ticket}, {"Content-Type", "application/json"}};
    return Json::Parse(Http::SendAndWait({"local://backend/" + operation, body, headers}).body);
}

std::optional<BackendErrorCode> ErrorOf(const Json& answer) {
    if (answer["errorCode"].IsNull()) return std::nullopt;
    return static_cast<BackendErrorCode>(answer["errorCode"].AsInt());
}

Json Register(const std::string& email, const std::string& username, const std::string& password) {
    return Post("Client/RegisterPlayFabUser",
                Json::Object({{"Email", email}, {"Username", username}, {"Password", password}}).Dump());
}

Player NewPlayer(const std::string& name) {
    // Tests rely on the password made here: "ann" gets "honey-ann", which they later sign in with
    // or search for.
    const Json data = Register(name + "@example.org", name, "honey-" + name)["data"];
    return {data["PlayFabId"].AsString(), data["SessionTicket"].AsString()};
}

class AccountBackend : public ServiceFixture {
protected:
    AccountBackend() { AppSettings::Current().backendUrl = "local://backend"; }

    /// Runs an operation of the client to its end; nothing when it succeeded.
    template <class... Parameters>
    std::optional<BackendErrorCode> Failure(void (*operation)(Parameters...), auto... arguments) {
        std::optional<BackendErrorCode> failure;
        int answers = 0;
        operation(
            arguments..., [&](const auto&...) { ++answers; },
            [&](const BackendError& error) { ++answers, failure = error.code; });
        Exchange();
        // A request still unanswered runs into its timeout here, and an operation that answers a
        // second time is caught by the count below. This has to happen before the return, because
        // the callbacks refer to locals.
        clock.Advance(TimeSpan::FromSeconds(Backend::timeout));
        Exchange();
        EXPECT_EQ(answers, 1);
        return failure;
    }
};

}  // namespace

TEST_F(AccountBackend, NobodyReadsOrWritesAnotherPlayersData) {
    const Player ann = NewPlayer("ann"), bob = NewPlayer("bob");
    Post("Client/UpdateUserData", R"({"Data": {"save json": "ann's"}})", ann.ticket);
    // One body serves all six operations, naming ann both as PlayFabId and as Entity. Doubled
    // braces are literal ones to fmt, and {0} is her id.
    const std::string aboutAnn = fmt::format(
        R"({{"PlayFabId": "{0}", "Entity": {{"Id": "{0}"}}, "Data": {{"save json": "x"}}, "Objects": []}})", ann.id);
    for (const char* operation : {"Client/GetUserData", "Client/GetUserReadOnlyData", "Client/UpdateUserData",
                                  "Client/GetAccountInfo", "Object/GetObjects", "Object/SetObjects"}) {
        EXPECT_EQ(ErrorOf(Post(operation, aboutAnn, bob.ticket)), notAuthorized) << operation;
        EXPECT_EQ(ErrorOf(Post(operation, aboutAnn)), notAuthenticated) << operation;
        EXPECT_EQ(ErrorOf(Post(operation, aboutAnn, "' OR 1=1 --")), invalidSessionTicket) << operation;
    }
    EXPECT_EQ(Post("Client/GetUserData", "{}", bob.ticket)["data"]["Data"], Json::Object());
    // Bob names a key that ann holds too, and one that would break out of a quoted SQL string; her
    // value must outlive both.
    Post("Client/UpdateUserData", R"({"Data": {"save json": null, "' OR 1=1 --": null}})", bob.ticket);
    EXPECT_EQ(Post("Client/GetUserData", "{}", ann.ticket)["data"]["Data"]["save json"]["Value"], Json("ann's"));
}

TEST_F(AccountBackend, StoresNoSecretInTheClear) {
    const Player ann = NewPlayer("ann");
    const std::string device = "0123456789abcdef-device", token = "Robin:0123456789abcdef-token";
    EXPECT_FALSE(Failure(Backend::LoginWithDevice, Backend::DeviceLogin{device, "", "", true}));
    EXPECT_FALSE(Failure(Backend::LinkGoogle, token));
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(folder / "service")) stored += Files::Read(file);
    // Finding a password hash proves that the right files were read; on an empty string the
    // searches below would pass without checking anything.
    EXPECT_TRUE(stored.find("$argon2id$") != stored.npos);
    for (const std::string& secret : {std::string("honey-ann"), ann.ticket, device, token}) {
        EXPECT_EQ(stored.find(secret), stored.npos) << secret;
    }
}

TEST_F(AccountBackend, ChecksWhoSignsInAndWhatIsRegistered) {
    NewPlayer("ann");
    // Each request is wrong in one respect, so the code shows which check refused it. "secret"
    // with six characters is long enough, "short" with five is not.
    EXPECT_EQ(ErrorOf(Register("no address", "bob", "secret")), invalidEmailAddress);
    EXPECT_EQ(ErrorOf(Register("b@example.org", "<b>ob", "secret")), invalidUsername);
    EXPECT_EQ(ErrorOf(Register("b@example.org", "bob", "short")), invalidPassword);
    EXPECT_EQ(ErrorOf(Register("ANN@example.org", "bob", "secret")), emailAddressNotAvailable);
    EXPECT_EQ(ErrorOf(Register("b@example.org", "Ann", "secret")), usernameNotAvailable);
    // Still only ann: none of the five refusals left a row behind.
    EXPECT_EQ(service.Data().Value("SELECT count(*) FROM players"), "1");

    // A wrong password and an unknown name must give the same code, so that the answer does not
    // tell which names exist.
    EXPECT_EQ(Failure(Backend::LoginWithUsername, "ann", "wrong"), invalidUsernameOrPassword);
    EXPECT_EQ(Failure(Backend::LoginWithUsername, "nobody", "honey-ann"), invalidUsernameOrPassword);
    EXPECT_EQ(Failure(Backend::LoginWithEmail, "ann@example.org", ""), invalidEmailOrPassword);
    EXPECT_EQ(Failure(Backend::LoginWithGoogle, "Robin:"), invalidGoogleToken);
    EXPECT_EQ(Failure(Backend::LoginWithDevice, Backend::DeviceLogin{"0123456789abcdef"}), accountNotFound);
    EXPECT_FALSE(Backend::IsSignedIn());
    EXPECT_FALSE(Failure(Backend::LoginWithEmail, "Ann@example.org", "honey-ann"));
    EXPECT_TRUE(Backend::IsSignedIn());
    // Ann registered with a username and a password, so she cannot add a second pair.
    EXPECT_EQ(Failure(Backend::AddUsernamePassword, Backend::Registration{"c@example.org", "cat", "secret"}),
              invalidParams);
}

TEST_F(AccountBackend, ARequestBeyondTheLimitsChangesNothing) {
    const Player ann = NewPlayer("ann");
    const auto write = [&](const Json& data) {
        return ErrorOf(Post("Client/UpdateUserData", Json::Object({{"Data", data}}).Dump(), ann.ticket));
    };
    Json manyKeys;
    // The bound is inclusive, which makes keysPerShelf + 1 keys, one too many.
    for (int i = 0; i <= PlayerStore::keysPerShelf; ++i) manyKeys.Set(std::to_string(i), "x");
    EXPECT_EQ(write(manyKeys), invalidParams);
    // The valid "a" must be refused along with the number in "b"; the empty read at the end shows
    // that nothing was stored in part.
    EXPECT_EQ(write(Json::Object({{"a", "fine"}, {"b", 5}})), invalidParams);
    EXPECT_EQ(write(Json::Object({{"a", std::string(BackendRoute::largestRequest, 'x')}})), bodyTooLarge);
    // Parsing arrays nested this deep by plain recursion could exhaust the stack; the service has
    // to answer with an error instead.
    EXPECT_EQ(ErrorOf(Post("Client/LoginWithPlayFab", std::string(100'000, '['))), invalidParams);
    EXPECT_EQ(Post("Client/GetUserData", "{}", ann.ticket)["data"]["Data"], Json::Object());
}

TEST_F(AccountBackend, OnlyAnOperatorMailsPlayers) {
    const Player ann = NewPlayer("ann"), bob = NewPlayer("bob");
    Service::Options options = service.Settings();
    options.operators = {ann.id};
    const Service operated(options);
    Http::SetServiceUrl(operated.Url());
    const Json mail = Json::Object({{"id", "gift"}, {"recipient", bob.id}});
    const std::string script =
        Json::Object({{"FunctionName", "sendMailToPlayers"}, {"FunctionParameter", mail.Dump()}}).Dump();
    EXPECT_EQ(ErrorOf(Post("Client/ExecuteCloudScript", script, bob.ticket)), notAuthorized);
    EXPECT_FALSE(ErrorOf(Post("Client/ExecuteCloudScript", script, ann.ticket)));

    const auto mailOf = [](const Player& player) {
        return Post("Client/GetUserReadOnlyData", R"({"Keys": ["mail"]})", player.ticket)["data"]["Data"]["mail"];
    };
    EXPECT_EQ(mailOf(bob)["Value"].Text(), "[" + mail.Dump() + "]");
    EXPECT_TRUE(mailOf(ann).IsNull());
}

TEST_F(AccountBackend, TheClientAnswersOnceWhateverTheServiceDoes) {
    ASSERT_FALSE(Failure(Backend::RegisterUser, Backend::Registration{"a@example.org", "ann", "secret"}));
    using enum Service::Fault;
    for (const auto& [fault, code] : {std::pair(down, connectionError), std::pair(hang, connectionError),
                                      std::pair(fail, serviceUnavailable), std::pair(rubbish, unreadableAnswer)}) {
        // The fault covers this one path. None of these failures says anything about the ticket,
        // so the client must stay signed in.
        service.SetFault(fault, "/backend/Client/GetUserData");
        EXPECT_EQ(Failure(Backend::GetUserData), code);
        EXPECT_TRUE(Backend::IsSignedIn());
    }
}

TEST_F(AccountBackend, ALapsedTicketSignsTheClientOut) {
    ASSERT_FALSE(Failure(Backend::LoginWithFacebook, "Robin:0123456789abcdef"));
    // These logins go past Backend, so the client still holds its first ticket while 32 newer ones
    // for the same account push that one out.
    for (int i = 0; i < 32; ++i) Post("Client/LoginWithFacebook", R"({"AccessToken": "Robin:0123456789abcdef"})");
    EXPECT_EQ(Failure(Backend::GetUserData), invalidSessionTicket);
    EXPECT_FALSE(Backend::IsSignedIn());
}
