/*
 * Signs callers in, registers them, links and unlinks their sign-in methods and reports what is
 * linked. The sign-in and linking handlers turn request fields into an Identity and ask
 * call.accounts who owns it; a request that cannot be granted ends by throwing a Refusal. Sign-in
 * and registration end in Admit, which issues the session ticket. The table at the end ties paths
 * to handlers; those that read call.player are listed for the player caller, the others for
 * anybody.
 */
#include <algorithm>

#include "platform/core/Text.h"
#include "platform/services/MailAddress.h"
#include "platform/storage/Secrets.h"
#include "service/accounts/BackendRoute.h"

namespace {

using enum BackendErrorCode;
using enum BackendRoute::Caller;
using Identity = Accounts::Identity;
using Method = Accounts::Method;

constexpr size_t shortestSecret = 16;
constexpr size_t shortestUsername = 3, longestUsername = 20;
constexpr size_t shortestPassword = 6, longestPassword = 100;

Identity DeviceOf(const BackendCall& call) {
    const std::string& id = call.Text("AndroidDeviceId");
    if (id.size() < shortestSecret) throw Refusal(invalidParams, "Invalid device id");
    return {Method::device, Secrets::Digest(id)};
}

/// A stand-in's token is a name, a colon and a secret. The whole of it is the identity, so a name alone opens nothing.
Identity FromToken(Method method, const std::string& token, BackendErrorCode invalid) {
    // The last colon divides the token, so a name may hold colons but a secret may not.
    const size_t colon = token.rfind(':');
    // The difference counts the colon as well as the secret, hence <= and not <. "anna:" with 16
    // more characters gives 21 - 4 = 17 and passes; with 15 it gives 16 and is refused. npos has
    // to be tested first, because subtracting it would wrap around.
    if (colon == token.npos || token.size() - colon <= shortestSecret) throw Refusal(invalid, "Invalid token");
    return {method, Secrets::Digest(token), token.substr(0, colon)};
}

Identity GoogleOf(const BackendCall& call) {
    return FromToken(Method::google, call.Text("ServerAuthCode"), invalidGoogleToken);
}

Identity FacebookOf(const BackendCall& call) {
    return FromToken(Method::facebook, call.Text("AccessToken"), invalidFacebookToken);
}

// Sign-in and linking both build names here, so they agree on trimming and case: " Anna " and
// "ANNA" both give "anna" as the second value, while the third keeps the spelling that was typed.
Identity Named(Method method, std::string_view name) {
    return {method, Text::ToLower(Text::Trim(name)), std::string(Text::Trim(name))};
}

Json Admit(BackendCall& call, const std::string& id) {
    return Json::Object({{"PlayFabId", id}, {"SessionTicket", call.accounts.IssueTicket(id)}});
}

// The identifying function is a template argument, so each instance is a plain function that fits
// the route table.
template <Identity (*identify)(const BackendCall&)>
Json LoginWith(BackendCall& call) {
    const Identity identity = identify(call);
    if (const auto owner = call.accounts.OwnerOf(identity)) return Admit(call, *owner);
    // Only a JSON true creates an account; a request without the field is refused like one for an
    // unknown user.
    if (call.request["CreateAccount"] != Json(true)) throw Refusal(accountNotFound, "User not found");
    const std::string id = call.accounts.Create();
    // The link is what lets the next sign-in with this identity find the account through OwnerOf.
    call.accounts.Link(id, identity);
    return Admit(call, id);
}

Json LoginWithUsername(BackendCall& call) {
    const auto id = call.accounts.CheckPassword(Named(Method::username, call.Text("Username")), call.Text("Password"));
    // One refusal covers a failed check as a whole, so the answer does not tell which of the two
    // fields was wrong.
    if (!id) throw Refusal(invalidUsernameOrPassword, "Invalid username or password");
    return Admit(call, *id);
}

Json LoginWithEmail(BackendCall& call) {
    const auto id = call.accounts.CheckPassword(Named(Method::email, call.Text("Email")), call.Text("Password"));
    if (!id) throw Refusal(invalidEmailOrPassword, "Invalid email address or password");
    return Admit(call, *id);
}

bool IsUsername(const std::string& name) {
    return name.size() >= shortestUsername && name.size() <= longestUsername &&
           std::ranges::all_of(name, [](unsigned char letter) { return letter < 128 && std::isalnum(letter); });
}

// Register calls this for a fresh account and AddUsernamePassword for the present player. The
// checks come before the first Link, so a refusal leaves the account without a half-made set of
// email, username and password.
void GiveUsername(BackendCall& call, const std::string& id) {
    const Identity email = Named(Method::email, call.Text("Email"));
    const Identity username = Named(Method::username, call.Text("Username"));
    const std::string& password = call.Text("Password");
    // Parse has to give back exactly the trimmed text, so an address that it would read
    // differently is refused.
    if (MailAddress::Parse(email.name) != email.name) throw Refusal(invalidEmailAddress, "Invalid email address");
    if (!IsUsername(username.name)) throw Refusal(invalidUsername, "A username has 3 to 20 letters and digits");
    // The length is counted in bytes, and the password is not trimmed here or at sign-in, so
    // spaces at its ends belong to it.
    if (password.size() < shortestPassword || password.size() > longestPassword) {
        throw Refusal(invalidPassword, "A password has 6 to 100 characters");
    }
    if (call.accounts.OwnerOf(email)) throw Refusal(emailAddressNotAvailable, "Email address not available");
    if (call.accounts.OwnerOf(username)) throw Refusal(usernameNotAvailable, "Username not available");
    call.accounts.Link(id, email);
    call.accounts.Link(id, username);
    call.accounts.SetPassword(id, password);
}

Json Register(BackendCall& call) {
    const std::string id = call.accounts.Create();
    GiveUsername(call, id);
    return Admit(call, id);
}

Json AddUsernamePassword(BackendCall& call) {
    // A present username is never replaced here, nor is the password that goes with it.
    if (call.accounts.LinkedName(call.player, Method::username)) {
        throw Refusal(invalidParams, "This account already has a username");
    }
    GiveUsername(call, call.player);
    return Json::Object();
}

template <Identity (*identify)(const BackendCall&)>
Json Link(BackendCall& call) {
    const Identity identity = identify(call);
    const auto owner = call.accounts.OwnerOf(identity);
    // Linking what the player already owns succeeds without a change, so a request may be
    // repeated. An empty owner never equals a player id and falls through to the checks below.
    if (owner == call.player) return Json::Object();
    if (owner) throw Refusal(accountAlreadyLinked, "That account is already linked to another player");
    // A player holds one identity for each method, so a second Google account is refused until the
    // first is unlinked.
    if (call.accounts.LinkedName(call.player, identity.method)) {
        throw Refusal(invalidParams, "Unlink the present account first");
    }
    call.accounts.Link(call.player, identity);
    return Json::Object();
}

template <Method method>
Json Unlink(BackendCall& call) {
    if (!call.accounts.LinkedName(call.player, method)) throw Refusal(accountNotLinked, "No such account is linked");
    call.accounts.Unlink(call.player, method);
    return Json::Object();
}

Json GetAccountInfo(BackendCall& call) {
    call.RequireOwn(call.request["PlayFabId"]);
    const auto nameAt = [&](Method method) { return call.accounts.LinkedName(call.player, method); };
    Json info = Json::Object({{"PlayFabId", call.player}});
    // A method that is not linked leaves its key out of the answer instead of giving an empty
    // value.
    if (const auto name = nameAt(Method::username)) info.Set("Username", *name);
    if (const auto name = nameAt(Method::facebook)) info.Set("FacebookInfo", Json::Object({{"FullName", *name}}));
    if (const auto name = nameAt(Method::google)) info.Set("GoogleInfo", Json::Object({{"GoogleName", *name}}));
    return Json::Object({{"AccountInfo", info}});
}

const BackendRoute routes[] = {
    {"/backend/Client/LoginWithAndroidDeviceID", anybody, LoginWith<DeviceOf>},
    {"/backend/Client/LoginWithGoogleAccount", anybody, LoginWith<GoogleOf>},
    {"/backend/Client/LoginWithFacebook", anybody, LoginWith<FacebookOf>},
    {"/backend/Client/LoginWithPlayFab", anybody, LoginWithUsername},
    {"/backend/Client/LoginWithEmailAddress", anybody, LoginWithEmail},
    {"/backend/Client/RegisterPlayFabUser", anybody, Register},
    {"/backend/Client/AddUsernamePassword", player, AddUsernamePassword},
    {"/backend/Client/LinkGoogleAccount", player, Link<GoogleOf>},
    {"/backend/Client/LinkFacebookAccount", player, Link<FacebookOf>},
    {"/backend/Client/UnlinkGoogleAccount", player, Unlink<Method::google>},
    {"/backend/Client/UnlinkFacebookAccount", player, Unlink<Method::facebook>},
    {"/backend/Client/GetAccountInfo", player, GetAccountInfo},
};

}  // namespace
