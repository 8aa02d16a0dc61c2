/*
 * Posts an operation as JSON and sorts the answer into a result or an error. `Open` only picks the
 * call to make, and the call itself is made after it has returned.
 */
#include "platform/services/backend/BackendTransport.h"

#include <fmt/format.h>

#include "platform/services/AppSettings.h"

namespace {

Backend::OnDone Open(const HttpResponse& response, const BackendTransport::Reader& read,
                     const Backend::OnError& onError) {
    const auto failure = [&](BackendErrorCode code, std::string message) {
        return std::bind_front(onError, BackendError{code, std::move(message)});
    };
    // Comes first because without a connection there is no answer to parse.
    if (response.result == HttpResponse::Result::connectionError) {
        return failure(BackendErrorCode::connectionError, "Can't connect to server");
    }
    try {
        // A web page instead of JSON fails here: with status 502 it counts as an outage, with 200
        // as an unreadable answer.
        const Json answer = Json::Parse(response.body);
        if (response.Succeeded() && answer["data"].IsObject()) return read(answer["data"]);
        // A number that the enum does not list is kept as it is, so the report still shows it.
        return failure(static_cast<BackendErrorCode>(answer["errorCode"].AsInt()), answer["errorMessage"].AsString());
    } catch (const JsonError&) {
        // The reader's own message may quote the answer, and with it a ticket.
        return response.Succeeded() ? failure(BackendErrorCode::unreadableAnswer, "The server's answer makes no sense")
                                    : failure(BackendErrorCode::serviceUnavailable, "The server is out of order");
    }
}

}  // namespace

void BackendTransport::Post(std::string_view operation, const Json& request, HttpHeaders credentials, Reader read,
                            Backend::OnError onError) {
    HttpRequest post{fmt::format("{}/{}", AppSettings::Current().backendUrl, operation), request.Dump(),
                     std::move(credentials), Backend::timeout};
    post.headers.emplace_back("Content-Type", "application/json");
    post.followRedirects = false;
    Http::Send(nullptr, std::move(post),
               [read = std::move(read), onError = std::move(onError)](const HttpResponse& response) {
                   // The second pair of brackets runs the callback outside the `try` in `Open`.
                   Open(response, read, onError)();
               });
}
