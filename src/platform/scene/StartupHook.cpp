/*
 * Static constructors register functions in one sorted map, and a later pass runs them guarded.
 */
#include "platform/scene/StartupHook.h"

#include <map>

#include "platform/core/Log.h"

namespace {

auto& Hooks() {
    // A function-local static is built on first use, so hooks may register from other source files
    // in whatever order those initialize.
    static std::map<std::pair<int, std::string_view>, void (*)()> hooks;
    return hooks;
}

}  // namespace

StartupHook::StartupHook(std::string_view name, void (*run)(), int order) {
    Hooks()[{order, name}] = run;
}

void StartupHook::RunAll() {
    for (const auto& [place, run] : Hooks()) Log::Guard(run);
}
