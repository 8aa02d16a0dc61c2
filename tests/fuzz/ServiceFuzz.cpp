/*
 * Turns fuzz bytes into a request and hands it straight to a route's handler, with no network
 * between. TakeServiceRequest splits the text, and Ask finds the route and calls it. The service
 * and the ticket are made once and kept, so what one input changes in the service can still be
 * there for the next.
 */
#include "fuzz/FuzzTarget.h"
#include "platform/core/Text.h"
#include "service/Route.h"
#include "service/Service.h"

namespace {

/// Stands in a request for the ticket of a signed-in player.
constexpr std::string_view ticketMark = "$TICKET";

Service& TheService() {
    static Service service(Service::Options::OfThisBuild());
    return service;
}

ServiceAnswer Ask(Route::Method method, const std::string& path, ServiceRequest request) {
    const Route* route = Route::Find(method, path);
    if (!route) return ServiceAnswer::Error(ServiceAnswer::notFound, "No such address");
    // What follows the route's own path: "/a/b" under a route "/a/" leaves "b".
    request.subPath = path.substr(route->path.size());
    // Unreadable JSON becomes a refusal; any other exception passes through to the caller.
    try {
        return route->handler(TheService(), request);
    } catch (const JsonError& error) {
        return ServiceAnswer::Error(ServiceAnswer::badRequest, error.what());
    }
}

// Signs in on the first call and keeps the ticket. If that throws, nothing is kept and the next
// call tries again.
const std::string& Ticket() {
    static const std::string ticket = [] {
        ServiceRequest login;
        login.body = R"({"AndroidDeviceId":"the device that fuzzes the service","CreateAccount":true})";
        const ServiceAnswer answer = Ask(Route::Method::post, "/backend/Client/LoginWithAndroidDeviceID", login);
        const Json data = Json::Parse(answer.body)["data"];
        if (!data["SessionTicket"].IsString()) throw std::runtime_error("The service signs nobody in: " + answer.body);
        return data["SessionTicket"].AsString();
    }();
    return ticket;
}

/// Reads "GET /path?name=value&…" or "POST /path", a line "name: value" for each header, an empty line and the body.
// Any request, however it is made: the service answers it, refusing what it cannot read, and never fails within.
void TakeServiceRequest(std::string_view bytes) {
    // Done before the text is split, so the mark works in the address, a header or the body.
    const std::string text = Text::Replace(std::string(bytes), std::string(ticketMark), Ticket());
    const size_t bodyStart = text.find("\n\n");
    const std::vector<std::string> lines = Text::Split(text.substr(0, bodyStart), '\n');
    if (lines.empty()) return;
    const std::vector<std::string> requestLine = Text::Split(lines[0], ' ');
    if (requestLine.size() < 2) return;
    // Any word other than POST counts as GET.
    const Route::Method method = requestLine[0] == "POST" ? Route::Method::post : Route::Method::get;
    ServiceRequest request;
    const std::vector<std::string> address = Text::Split(requestLine[1], '?');
    if (address.size() > 1) {
        for (const std::string& pair : Text::Split(address[1], '&')) {
            const size_t equals = pair.find('=');
            // Splits at the first equals sign: "a=b=c" gives a the value "b=c", and "a" alone
            // gives it an empty one.
            request.query[pair.substr(0, equals)] = equals == pair.npos ? "" : pair.substr(equals + 1);
        }
    }
    for (size_t line = 1; line < lines.size(); ++line) {
        // A line without a colon and a space is skipped. Names are stored in lower case.
        const size_t colon = lines[line].find(": ");
        if (colon != std::string::npos)
            request.headers[Text::ToLower(lines[line].substr(0, colon))] = lines[line].substr(colon + 2);
    }
    if (bodyStart != std::string::npos) request.body = text.substr(bodyStart + 2);
    // The answer itself does not matter here, only that no exception escapes.
    std::ignore = Ask(method, address[0], std::move(request));
}

const bool added = FuzzTargets::Add({"service-request", TakeServiceRequest});

}  // namespace
