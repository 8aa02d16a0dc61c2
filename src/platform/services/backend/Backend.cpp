/*
 * Turns each operation of the account backend into a request and its answer into a typed result.
 * Signing in stores a ticket, which the player's operations then send along; with it an entity
 * token can be fetched, which the object operations need. Each operation hands the transport a
 * reader that takes the answer apart and returns the caller's callback with the result bound to
 * it. The two credentials are shared by all operations, so answers that arrive late are compared
 * with the ticket they were sent with before they change anything.
 */
#include "platform/services/backend/Backend.h"

#include <algorithm>

#include "platform/services/AppSettings.h"
#include "platform/services/backend/BackendTransport.h"

namespace Backend {

namespace {

using BackendTransport::Reader;

// Empty means that there is none. The ticket stands for the signed-in player, and the entity token
// belongs to that same player, so the two are cleared together.
std::string ticket;
std::string entityToken;

/// It goes into a header, where a line break would begin another.
std::string ReadCredential(const Json& value) {
    const std::string& text = value.AsString();
    // Only the characters from "!" to "~" pass, so blanks, control characters and bytes beyond
    // ASCII are refused. The exception reaches the caller as an unreadable answer.
    const bool isPlain = std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter <= '~'; });
    if (text.empty() || !isPlain) throw JsonError("no credential");
    return text;
}

std::optional<std::string> ReadOptional(const Json& value) {
    return value.IsNull() ? std::nullopt : std::optional(value.AsString());
}

template <class Result>
Reader Giving(Result (*read)(const Json&), On<Result> onResult) {
    // The answer is read here, while the transport still catches a `JsonError`; only the call with
    // the finished result is left for afterwards.
    return [=](const Json& data) { return std::bind_front(onResult, read(data)); };
}

Reader GivingNothing(OnDone onDone) {
    return [=](const Json&) { return onDone; };
}

// The request is taken by value because the title is added to it. No credential goes along, since
// this is where one is obtained.
void SignIn(std::string_view operation, Json request, OnLogin onLogin, OnError onError) {
    request.Set("TitleId", AppSettings::Current().titleId);
    const auto read = [onLogin](const Json& data) {
        const std::string playerId = data["PlayFabId"].AsString();
        // Both fields are read before the ticket is replaced, so an answer that lacks either
        // leaves the earlier sign-in as it was. The ticket is in place before `onLogin` runs,
        // which can therefore start the player's operations directly.
        ticket = ReadCredential(data["SessionTicket"]);
        // The old token was fetched with the earlier ticket and must not be used for the new
        // player.
        entityToken.clear();
        return std::bind_front(onLogin, playerId);
    };
    BackendTransport::Post(operation, request, {}, read, std::move(onError));
}

void AsPlayer(std::string_view operation, const Json& request, Reader read, OnError onError) {
    // Remembers the ticket that this request was sent with. If a request goes out with ticket A
    // and a new sign-in brings ticket B, a late refusal of A must not sign the player out of B.
    // The credentials are gone before `onError` runs, so `IsSignedIn` is already false there.
    const auto failed = [used = ticket, onError](const BackendError& error) {
        if (error.code == BackendErrorCode::invalidSessionTicket && used == ticket) ForgetAllCredentials();
        onError(error);
    };
    BackendTransport::Post(operation, request, {{"X-Authorization", ticket}}, std::move(read), failed);
}

void AsEntity(std::string_view operation, const Entity& entity, Json request, Reader read, OnError onError) {
    request.Set("Entity", Json::Object({{"Id", entity.id}, {"Type", entity.type}}));
    // A failure here leaves both credentials in place, unlike a refused ticket in `AsPlayer`.
    BackendTransport::Post(operation, request, {{"X-EntityToken", entityToken}}, std::move(read), std::move(onError));
}

Json ToJson(const Registration& user) {
    return Json::Object({{"Email", user.email}, {"Username", user.username}, {"Password", user.password}});
}

AccountInfo ReadAccountInfo(const Json& data) {
    const Json& info = data["AccountInfo"];
    return {info["PlayFabId"].AsString(), ReadOptional(info["Username"]),
            ReadOptional(info["FacebookInfo"]["FullName"]), ReadOptional(info["GoogleInfo"]["GoogleName"])};
}

Data ReadData(const Json& data) {
    Data values;
    // A player without data gives an empty map, not an error.
    if (data["Data"].IsNull()) return values;
    // Only the value of each record is kept; whatever else the backend says about it is dropped.
    for (const auto& [key, record] : data["Data"].Members()) values[key] = record["Value"].AsString();
    return values;
}

std::map<std::string, Json> ReadObjects(const Json& data) {
    std::map<std::string, Json> objects;
    for (const auto& [name, object] : data["Objects"].Members()) objects[name] = object["DataObject"];
    return objects;
}

}  // namespace

bool IsSignedIn() {
    // Says only that a ticket is held. Whether the backend still accepts it shows at the next
    // operation of the player.
    return !ticket.empty();
}

void ForgetAllCredentials() {
    // Nothing is sent to the backend. Clearing the ticket also keeps an entity token that is still
    // on its way from being stored.
    ticket.clear();
    entityToken.clear();
}

void LoginWithDevice(const DeviceLogin& device, OnLogin onLogin, OnError onError) {
    const Json request = Json::Object({{"AndroidDeviceId", device.deviceId},
                                       {"AndroidDevice", device.model},
                                       {"OS", device.operatingSystem},
                                       {"CreateAccount", device.createAccount}});
    SignIn("Client/LoginWithAndroidDeviceID", request, onLogin, onError);
}

void LoginWithGoogle(const std::string& serverAuthCode, OnLogin onLogin, OnError onError) {
    const Json request = Json::Object({{"ServerAuthCode", serverAuthCode}, {"CreateAccount", true}});
    SignIn("Client/LoginWithGoogleAccount", request, onLogin, onError);
}

void LoginWithFacebook(const std::string& accessToken, OnLogin onLogin, OnError onError) {
    const Json request = Json::Object({{"AccessToken", accessToken}, {"CreateAccount", true}});
    SignIn("Client/LoginWithFacebook", request, onLogin, onError);
}

void LoginWithEmail(const std::string& email, const std::string& password, OnLogin onLogin, OnError onError) {
    SignIn("Client/LoginWithEmailAddress", Json::Object({{"Email", email}, {"Password", password}}), onLogin, onError);
}

void LoginWithUsername(const std::string& username, const std::string& password, OnLogin onLogin, OnError onError) {
    SignIn("Client/LoginWithPlayFab", Json::Object({{"Username", username}, {"Password", password}}), onLogin, onError);
}

void RegisterUser(const Registration& user, OnLogin onLogin, OnError onError) {
    SignIn("Client/RegisterPlayFabUser", ToJson(user), onLogin, onError);
}

void GetAccountInfo(On<AccountInfo> onInfo, OnError onError) {
    AsPlayer("Client/GetAccountInfo", Json::Object(), Giving(ReadAccountInfo, onInfo), onError);
}

void AddUsernamePassword(const Registration& user, OnDone onDone, OnError onError) {
    AsPlayer("Client/AddUsernamePassword", ToJson(user), GivingNothing(onDone), onError);
}

void LinkGoogle(const std::string& serverAuthCode, OnDone onDone, OnError onError) {
    const Json request = Json::Object({{"ServerAuthCode", serverAuthCode}});
    AsPlayer("Client/LinkGoogleAccount", request, GivingNothing(onDone), onError);
}

void LinkFacebook(const std::string& accessToken, OnDone onDone, OnError onError) {
    const Json request = Json::Object({{"AccessToken", accessToken}});
    AsPlayer("Client/LinkFacebookAccount", request, GivingNothing(onDone), onError);
}

void UnlinkGoogle(OnDone onDone, OnError onError) {
    AsPlayer("Client/UnlinkGoogleAccount", Json::Object(), GivingNothing(onDone), onError);
}

void UnlinkFacebook(OnDone onDone, OnError onError) {
    AsPlayer("Client/UnlinkFacebookAccount", Json::Object(), GivingNothing(onDone), onError);
}

void GetUserData(On<Data> onData, OnError onError) {
    AsPlayer("Client/GetUserData", Json::Object(), Giving(ReadData, onData), onError);
}

void UpdateUserData(const DataChanges& changes, OnDone onDone, OnError onError) {
    Json data = Json::Object();
    // A JSON null is how a removal travels, while an empty string is sent as a value of its own.
    for (const auto& [key, value] : changes) data.Set(key, value ? Json(*value) : Json());
    AsPlayer("Client/UpdateUserData", Json::Object({{"Data", data}}), GivingNothing(onDone), onError);
}

void GetUserReadOnlyData(const std::vector<std::string>& keys, On<Data> onData, OnError onError) {
    const Json request = Json::Object({{"Keys", Json::Array({keys.begin(), keys.end()})}});
    AsPlayer("Client/GetUserReadOnlyData", request, Giving(ReadData, onData), onError);
}

void GetEntityToken(On<Entity> onEntity, OnError onError) {
    // This goes out with the player's ticket, so the token is stored only if that ticket is still
    // the current one. It is stored before `onEntity` runs, which can then read or write objects
    // at once.
    const auto read = [used = ticket, onEntity](const Json& data) {
        const Entity entity{data["Entity"]["Id"].AsString(), data["Entity"]["Type"].AsString()};
        if (used == ticket) entityToken = ReadCredential(data["EntityToken"]);
        return std::bind_front(onEntity, entity);
    };
    AsPlayer("Authentication/GetEntityToken", Json::Object(), read, onError);
}

void GetObjects(const Entity& entity, On<std::map<std::string, Json>> onObjects, OnError onError) {
    AsEntity("Object/GetObjects", entity, Json::Object(), Giving(ReadObjects, onObjects), onError);
}

void SetObject(const Entity& entity, const std::string& name, Json data, On<int> onProfileVersion, OnError onError) {
    Json request;
    // The operation takes a list of objects, of which this sends one.
    request.Set("Objects", Json::Array()).Add(Json::Object({{"ObjectName", name}, {"DataObject", std::move(data)}}));
    // The plus turns the lambda into a plain function pointer, without which `Giving` could not
    // deduce its result type.
    const auto read = +[](const Json& answer) { return answer["ProfileVersion"].AsInt(); };
    AsEntity("Object/SetObjects", entity, request, Giving(read, onProfileVersion), onError);
}

void ExecuteCloudScript(const std::string& function, Json parameter, On<Json> onResult, OnError onError) {
    const Json request = Json::Object(
        {{"FunctionName", function}, {"FunctionParameter", std::move(parameter)}, {"GeneratePlayStreamEvent", true}});
    // The script's own result is handed on as raw JSON, since its shape depends on the function
    // called.
    const auto read = +[](const Json& answer) { return answer["FunctionResult"]; };
    AsPlayer("Client/ExecuteCloudScript", request, Giving(read, onResult), onError);
}

}  // namespace Backend
