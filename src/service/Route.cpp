/*
 * Keeps a registry that routes join from their constructors, and finds the longest path that fits
 * a request.
 */
#include "service/Route.h"

#include <vector>

namespace {

// Built at first use, so routes in other source files can register during static initialisation,
// in whatever order that runs.
std::vector<const Route*>& AllRoutes() {
    static std::vector<const Route*> routes;
    return routes;
}

}  // namespace

Route::Route(Method method, std::string_view path, Handler handler)
    : method(method), path(path), handler(std::move(handler)) {
    AllRoutes().push_back(this);
}

const Route* Route::Find(Method method, std::string_view path) {
    const Route* best = nullptr;
    for (const Route* route : AllRoutes()) {
        const bool matches = route->path.ends_with('/') ? path.starts_with(route->path) : path == route->path;
        if (matches && route->method == method && (!best || route->path.size() > best->path.size())) best = route;
    }
    return best;
}
