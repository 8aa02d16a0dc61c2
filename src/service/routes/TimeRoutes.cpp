#include "service/Service.h"

namespace {

/// The game reads only the "date" header, which every answer carries.
ServiceAnswer GetTime(Service& service, const ServiceRequest&) {
    return ServiceAnswer::Of(Json::Object({{"utc", service.UtcNow().ToIso8601()}}));
}

const Route timeRoute(Route::Method::get, "/time", GetTime);

}  // namespace
