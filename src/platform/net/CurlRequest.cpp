/*
 * Prepares one libcurl transfer and collects its answer. The constructor only sets options; while
 * the transfer runs, libcurl calls OnHeader and OnBody, which fill the response, and TakeResponse
 * is for afterwards, with the transfer's result code. libcurl holds this object's address, so the
 * object must neither move nor die before the transfer is over.
 */
#include "platform/net/CurlRequest.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Text.h"

namespace {

// 256 MiB, or 268435456 bytes.
constexpr size_t largestBody = 256 << 20;
constexpr long mostRedirects = 8;
constexpr long firstErrorStatus = 400;

}  // namespace

CurlRequest::CurlRequest(const HttpRequest& request) {
    CURL* curl = Handle();
    curl_easy_setopt(curl, CURLOPT_URL, Http::Resolve(request.url).c_str());
    // libcurl may support further schemes, such as file; a URL with one of those fails here.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The library's defaults already, spelt out so that nobody loosens them in passing.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (Http::Resolve(request.url).starts_with("http://127.0.0.1:")) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);

    if (request.body) {
        // The size must be set before the body: libcurl copies at once and would otherwise stop at
        // the first zero byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
    for (const auto& [name, value] : request.headers) {
        // Appending returns the head of the list, usually the same one. Releasing it first keeps
        // reset from freeing the list that it is about to hold.
        headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    // libcurl does not copy this list, so the member must keep it until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
}

float CurlRequest::Progress() const {
    curl_off_t total = 0;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // An unknown length comes as -1 and gives 0; 150 of 200 bytes give 0.75.
    return total > 0 ? std::min(1.0f, static_cast<float>(ReceivedBytes()) / static_cast<float>(total)) : 0;
}

HttpResponse CurlRequest::TakeResponse(CURLcode code) {
    // A failed transfer yields only the error text; any partial body and headers are left out.
    if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // With redirects not followed, a 302 counts as success. A 404 is an error but keeps its body
    // and headers.
    response.result = status < firstErrorStatus ? HttpResponse::Result::success : HttpResponse::Result::httpError;
    if (!response.Succeeded()) response.error = fmt::format("HTTP status {}", status);
    // Empties the member, so the response can be taken only once.
    return std::move(response);
}

size_t CurlRequest::OnBody(char* data, size_t, size_t size, void* request) {
    std::string& body = static_cast<CurlRequest*>(request)->response.body;
    // Returning less than was offered makes libcurl abort the transfer with a write error.
    if (body.size() + size > largestBody) return 0;
    body.append(data, size);
    return size;
}

size_t CurlRequest::OnHeader(char* data, size_t, size_t size, void* request) {
    HttpHeaders& headers = static_cast<CurlRequest*>(request)->response.headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // Those so far belonged to a redirection.
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        headers.emplace_back(line.substr(0, colon), Text::Trim(line.substr(colon + 1)));
    }
    return size;
}
