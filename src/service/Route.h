#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

class Service;

struct ServiceRequest {
    /// What follows the path of a route that ends in "/".
    std::string subPath;
    std::map<std::string, std::string> query;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;

    /// Empty when it is missing.
    std::string Query(const std::string& name) const { return query.contains(name) ? query.at(name) : ""; }
    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
};

struct ServiceAnswer {
    static constexpr int ok = 200;
    static constexpr int badRequest = 400;
    static constexpr int notFound = 404;
    static constexpr int serverError = 500;

    static ServiceAnswer Of(const Json& json, int status = ok) { return {status, "application/json", json.Dump()}; }
    static ServiceAnswer Error(int status, std::string_view why) { return Of(Json::Object({{"error", why}}), status); }

    int status = ok;
    std::string contentType;
    std::string body;
};

/// One address of the service. A file under routes/ adds it by defining a static `Route`; a path that ends in "/" also
/// answers for everything below it. Handlers run one at a time, off the main thread. One that throws `JsonError`
/// answers "bad request", and any other exception "server error".
class Route {
public:
    enum class Method { get, post };
    using Handler = std::function<ServiceAnswer(Service& service, const ServiceRequest& request)>;

    Route(Method method, std::string_view path, Handler handler);

    /// The route for a request, or null.
    static const Route* Find(Method method, std::string_view path);

    const Method method;
    const std::string_view path;
    const Handler handler;
};
