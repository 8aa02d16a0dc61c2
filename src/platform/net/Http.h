#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    static constexpr double defaultTimeout = 60;

    /// An http or https address, or "local://path" for the game's own service.
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    HttpHeaders headers;
    /// For the whole transfer, in seconds of the device's clock; 0 waits for ever.
    double timeout = defaultTimeout;
    /// Off for a request that carries credentials, which a redirect would hand to another address.
    bool followRedirects = true;
};

struct HttpResponse {
    enum class Result { success, httpError, connectionError };

    /// `httpError` is an answer with an error status; `connectionError` is no whole answer at all, a time-out included.
    Result result = Result::connectionError;
    int status = 0;
    std::string error;
    HttpHeaders headers;
    std::string body;

    bool Succeeded() const { return result == Result::success; }
    /// The header of that name in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// How a request is doing, for a routine to wait on or a bar to show.
struct HttpTransfer {
    bool isDone = false;
    size_t receivedBytes = 0;
    /// From 0 to 1; it stays 0 until the end when the server names no size.
    float progress = 0;
    /// Filled once it is done.
    HttpResponse response;
};

/// HTTP for the main thread. Callbacks run in `Poll`, never inside the call that starts the request. A request whose
/// owner is destroyed ends without its callback; one with no owner always gets it.
namespace Http {

using Callback = std::function<void(const HttpResponse&)>;
using Transfer = std::shared_ptr<const HttpTransfer>;

Transfer Send(Ref<Object> owner, HttpRequest request, Callback onDone = {});
Transfer Get(Ref<Object> owner, std::string url, Callback onDone = {}, double timeout = HttpRequest::defaultTimeout);
/// Sends a JSON text.
Transfer Post(Ref<Object> owner, std::string url, std::string json, Callback onDone = {},
              double timeout = HttpRequest::defaultTimeout);
/// Waits in place for the answer.
HttpResponse SendAndWait(const HttpRequest& request);

/// Makes a text safe as a value in an address's query.
std::string Escape(std::string_view text);
/// Sets what "local://" stands for, such as "http://127.0.0.1:8750".
void SetServiceUrl(std::string url);
/// The address that a request for `url` goes to.
std::string Resolve(std::string_view url);

/// Delivers the answers that have arrived, in the order of their requests, and moves the other transfers on. The frame
/// loop calls it once a frame.
void Poll();
/// For runs on a virtual clock: waits until every request has its answer, so that the next `Poll` delivers them however
/// fast the frames go. It passes over the addresses that `isHeld` knows to hang, and a request that takes longer than
/// `patience` seconds of true time is never waited for again.
void Settle(double patience, const std::function<bool(const std::string& url)>& isHeld = {});
/// Ends every request without its callback.
void CancelAll();

}  // namespace Http
