#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/services/backend/BackendError.h"

/// The client of the account backend, at the settings' `backendUrl`. Every operation ends in exactly one of its two
/// callbacks, in a later frame. The sign-in ticket lives in memory alone.
namespace Backend {

/// Seconds after which an operation counts as a connection error.
constexpr double timeout = 20;

struct DeviceLogin {
    std::string deviceId;
    std::string model;
    std::string operatingSystem;
    bool createAccount = false;
};

struct Registration {
    std::string email;
    std::string username;
    std::string password;
};

/// The names are absent for the sign-in methods that are not linked.
struct AccountInfo {
    std::string playerId;
    std::optional<std::string> username;
    std::optional<std::string> facebookName;
    std::optional<std::string> googleName;
};

struct Entity {
    std::string id;
    std::string type;
};

using Data = std::map<std::string, std::string>;
/// A key without a value is removed.
using DataChanges = std::map<std::string, std::optional<std::string>>;

template <class Result>
using On = std::function<void(const Result&)>;
using OnDone = std::function<void()>;
using OnError = On<BackendError>;
using OnLogin = std::function<void(const std::string& playerId)>;

bool IsSignedIn();
/// Also happens by itself when the backend no longer knows the ticket.
void ForgetAllCredentials();

void LoginWithDevice(const DeviceLogin& device, OnLogin onLogin, OnError onError);
/// These two make an account for an identity that has none.
void LoginWithGoogle(const std::string& serverAuthCode, OnLogin onLogin, OnError onError);
void LoginWithFacebook(const std::string& accessToken, OnLogin onLogin, OnError onError);
void LoginWithEmail(const std::string& email, const std::string& password, OnLogin onLogin, OnError onError);
void LoginWithUsername(const std::string& username, const std::string& password, OnLogin onLogin, OnError onError);
/// Makes an account and signs in to it.
void RegisterUser(const Registration& user, OnLogin onLogin, OnError onError);

void GetAccountInfo(On<AccountInfo> onInfo, OnError onError);
void AddUsernamePassword(const Registration& user, OnDone onDone, OnError onError);
void LinkGoogle(const std::string& serverAuthCode, OnDone onDone, OnError onError);
void LinkFacebook(const std::string& accessToken, OnDone onDone, OnError onError);
void UnlinkGoogle(OnDone onDone, OnError onError);
void UnlinkFacebook(OnDone onDone, OnError onError);

/// Every key of the signed-in player.
void GetUserData(On<Data> onData, OnError onError);
void UpdateUserData(const DataChanges& changes, OnDone onDone, OnError onError);
/// Data that only the backend writes, such as "mail".
void GetUserReadOnlyData(const std::vector<std::string>& keys, On<Data> onData, OnError onError);

/// Must have succeeded before the objects are read or written.
void GetEntityToken(On<Entity> onEntity, OnError onError);
void GetObjects(const Entity& entity, On<std::map<std::string, Json>> onObjects, OnError onError);
void SetObject(const Entity& entity, const std::string& name, Json data, On<int> onProfileVersion, OnError onError);

void ExecuteCloudScript(const std::string& function, Json parameter, On<Json> onResult, OnError onError);

}  // namespace Backend
