/*
 * Runs HTTP requests on one libcurl multi handle and keeps them in `flights` from start to
 * delivery. Sending adds a flight and returns a shared transfer; the answer comes through `Poll`,
 * which first delivers what has ended and then moves the rest on. `Settle` also moves transfers on
 * but just records outcomes, leaving delivery to the next `Poll`. `SendAndWait` goes past the list
 * and blocks on a handle of its own. The list and the service address have no lock, so the calls
 * belong on one thread.
 */
#include "platform/net/Http.h"

#include <algorithm>
#include <list>

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/CurlRequest.h"

namespace {

constexpr std::string_view localScheme = "local://";
constexpr int settleStepMilliseconds = 5;

CURLM* Multi() {
    static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return multi;
}

/// A request from its start until its answer is delivered.
struct Flight {
    Flight(Ref<Object> owner, const HttpRequest& request, Http::Callback onDone)
        : owner(std::move(owner)), onDone(std::move(onDone)), url(Http::Resolve(request.url)), curl(request) {
        // With a timeout of 60 and the clock at 100, the flight is overdue from 160 on; 0 leaves
        // the deadline empty, and it never is.
        if (request.timeout > 0) deadline = Clock::Current().MonotonicSeconds() + request.timeout;
        curl_multi_add_handle(Multi(), curl.Handle());
    }
    // This body runs before the members are destroyed, so the easy handle leaves the multi handle
    // before `CurlRequest` frees it, as libcurl demands.
    ~Flight() { curl_multi_remove_handle(Multi(), curl.Handle()); }

    bool IsOverdue() const { return deadline && Clock::Current().MonotonicSeconds() >= *deadline; }

    Ref<Object> owner;
    Http::Callback onDone;
    std::string url;
    CurlRequest curl;
    std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    std::optional<double> deadline;
    // Set once libcurl reports the end. Still empty at delivery, it means that the deadline passed
    // or the owner is gone.
    std::optional<CURLcode> outcome;
    // Set by `Settle` when its patience runs out; `Poll` still delivers such a flight.
    bool isStalled = false;
};

std::string serviceUrl;
// A list, because a `Flight` can be neither copied nor moved and `Poll` takes flights out by
// splicing.
std::list<Flight> flights;

void MoveTransfersOn() {
    int count = 0;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        for (Flight& flight : flights) {
            if (flight.curl.Handle() == message->easy_handle) flight.outcome = message->data.result;
        }
    }
    for (Flight& flight : flights) {
        flight.transfer->receivedBytes = flight.curl.ReceivedBytes();
        flight.transfer->progress = flight.curl.Progress();
    }
}

void Deliver(Flight& flight) {
    HttpTransfer& transfer = *flight.transfer;
    transfer.response = flight.curl.TakeResponse(flight.outcome.value_or(CURLE_OPERATION_TIMEDOUT));
    transfer.isDone = true;
    // Without a size from the server progress is still 0 here, so success fills it; a failure
    // keeps the last share.
    if (transfer.response.Succeeded()) transfer.progress = 1;
    if (flight.onDone && !flight.owner.WasDestroyed()) Log::Guard([&] { flight.onDone(transfer.response); });
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (Text::EqualsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

namespace Http {

Transfer Send(Ref<Object> owner, HttpRequest request, Callback onDone) {
    return flights.emplace_back(std::move(owner), request, std::move(onDone)).transfer;
}

Transfer Get(Ref<Object> owner, std::string url, Callback onDone, double timeout) {
    return Send(std::move(owner), {.url = std::move(url), .timeout = timeout}, std::move(onDone));
}

Transfer Post(Ref<Object> owner, std::string url, std::string json, Callback onDone, double timeout) {
    HttpRequest request{std::move(url), std::move(json), {{"Content-Type", "application/json"}}, timeout};
    return Send(std::move(owner), std::move(request), std::move(onDone));
}

HttpResponse SendAndWait(const HttpRequest& request) {
    CurlRequest curl(request);
    // In true time, because a virtual clock stands still while its thread waits here.
    curl_easy_setopt(curl.Handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    return curl.TakeResponse(curl_easy_perform(curl.Handle()));
}

// Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
std::string Escape(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char letter : text) {
        escaped += plain.find(letter) != plain.npos ? std::string(1, letter)
                                                    : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return escaped;
}

void SetServiceUrl(std::string url) {
    serviceUrl = std::move(url);
    // `Resolve` simply joins the two parts, so the slash has to be here. An empty address stays
    // empty, which `Resolve` reads as no service and then returns the url unchanged.
    if (!serviceUrl.empty() && !serviceUrl.ends_with('/')) serviceUrl += '/';
}

std::string Resolve(std::string_view url) {
    if (!url.starts_with(localScheme) || serviceUrl.empty()) return std::string(url);
    return serviceUrl + std::string(url.substr(localScheme.size()));
}

void Poll() {
    // Delivering comes before moving on, so that not even the fastest answer arrives in the frame that asked for it.
    std::list<Flight> landed;
    for (auto next = flights.begin(); next != flights.end();) {
        // Stepped past before the splice, which carries this node and its iterator over to
        // `landed`.
        const auto flight = next++;
        const bool isOver = flight->outcome || flight->IsOverdue() || flight->owner.WasDestroyed();
        if (isOver) landed.splice(landed.end(), flights, flight);
    }
    // The landed flights have left `flights`, so a callback may send or cancel requests without
    // disturbing this loop. Each flight lives until its callback has returned.
    for (; !landed.empty(); landed.pop_front()) Deliver(landed.front());
    if (!flights.empty()) MoveTransfersOn();
}

void Settle(double patience, const std::function<bool(const std::string&)>& isHeld) {
    const auto isAwaited = [&](const Flight& flight) {
        return !flight.outcome && !flight.isStalled && !(isHeld && isHeld(flight.url));
    };
    const double limit = Clock::System().MonotonicSeconds() + patience;
    while (std::ranges::any_of(flights, isAwaited)) {
        curl_multi_poll(Multi(), nullptr, 0, settleStepMilliseconds, nullptr);
        MoveTransfersOn();
        if (Clock::System().MonotonicSeconds() < limit) continue;
        // Marking whatever is still awaited makes the loop's condition false, so this also ends
        // the wait.
        for (Flight& flight : flights) flight.isStalled |= isAwaited(flight);
    }
}

void CancelAll() {
    flights.clear();
}

}  // namespace Http
