#pragma once

#include <memory>

#include <curl/curl.h>

#include "platform/net/Http.h"

/// One request as libcurl runs it. Private to this folder.
class CurlRequest {
public:
    explicit CurlRequest(const HttpRequest& request);
    CurlRequest(const CurlRequest&) = delete;

    CURL* Handle() const { return handle.get(); }
    size_t ReceivedBytes() const { return response.body.size(); }
    float Progress() const;
    /// Hands over the answer of a transfer that ended with `code`.
    HttpResponse TakeResponse(CURLcode code);

private:
    static size_t OnBody(char* data, size_t, size_t size, void* request);
    static size_t OnHeader(char* data, size_t, size_t size, void* request);

    HttpResponse response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};
