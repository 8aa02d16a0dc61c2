/*
 * Gives the operations of the account backend their common frame, so that each one only turns a
 * BackendCall into its data. Run checks the size, finds the caller by ticket, parses the body and
 * runs the operation in a transaction. A Refusal from any of these steps becomes a numbered error
 * and a JsonError becomes invalidParams, while other exceptions pass on to Service::Answer.
 */
#include "service/accounts/BackendRoute.h"

#include "service/Service.h"

namespace {

using enum BackendErrorCode;

constexpr size_t longestText = 1024;

std::string Authenticate(Accounts& accounts, BackendRoute::Caller caller, const ServiceRequest& request) {
    if (caller == BackendRoute::Caller::anybody) return "";
    const std::string ticket =
        request.Header(caller == BackendRoute::Caller::entity ? "x-entitytoken" : "x-authorization");
    if (ticket.empty()) throw Refusal(notAuthenticated, "Not logged in");
    const std::optional<std::string> player = accounts.HolderOf(ticket);
    if (!player) throw Refusal(invalidSessionTicket, "The sign-in is no longer valid");
    return *player;
}

ServiceAnswer Refuse(BackendErrorCode code, std::string_view message) {
    const Json answer = Json::Object(
        {{"code", ServiceAnswer::badRequest}, {"errorCode", static_cast<int>(code)}, {"errorMessage", message}});
    return ServiceAnswer::Of(answer, ServiceAnswer::badRequest);
}

ServiceAnswer Run(BackendRoute::Caller caller, BackendRoute::Operation operation, Service& service,
                  const ServiceRequest& request) try {
    // The web server lets through up to 16 MiB, so a body between 4 and 16 MiB is refused here, in
    // the backend's own form and before it is parsed.
    if (request.body.size() > BackendRoute::largestRequest) throw Refusal(bodyTooLarge, "The request is too large");
    Database& database = service.Data();
    BackendCall call{service, Accounts(database), PlayerStore(database)};
    call.player = Authenticate(call.accounts, caller, request);
    call.request = Json::Parse(request.body);
    Json data;
    database.Transaction([&] { data = operation(call); });
    return ServiceAnswer::Of(Json::Object({{"code", ServiceAnswer::ok}, {"status", "OK"}, {"data", data}}));
} catch (const Refusal& refusal) {
    return Refuse(refusal.code, refusal.what());
} catch (const JsonError&) {
    // Its message may quote the request, and with it a password.
    return Refuse(invalidParams, "Invalid input parameters");
}

}  // namespace

const std::string& BackendCall::Text(std::string_view name) const {
    const std::string& text = request[name].AsString();
    if (text.size() > longestText) throw Refusal(invalidParams, "An input is too long");
    return text;
}

void BackendCall::RequireOwn(const Json& namedPlayer) const {
    // A null name passes, as the call then concerns the caller.
    if (!namedPlayer.IsNull() && namedPlayer.AsString() != player) {
        throw Refusal(notAuthorized, "That belongs to another player");
    }
}

// Binding the first two arguments of Run leaves the service and the request, which is the shape of
// a Handler.
BackendRoute::BackendRoute(std::string_view path, Caller caller, Operation operation)
    : Route(Method::post, path, std::bind_front(Run, caller, operation)) {}
