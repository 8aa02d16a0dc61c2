#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "fuzz/FuzzTarget.h"
#include "platform/core/Log.h"
#include "support/ToolRun.h"

namespace {

constexpr double longestStart = 60;

const FuzzTarget* target = nullptr;

}  // namespace

// Chooses the target that $WILDMARCH_FUZZ_TARGET names and starts the game without a window for it.
extern "C" int LLVMFuzzerInitialize(int* /*count*/, char*** /*arguments*/) {
    const char* name = std::getenv("WILDMARCH_FUZZ_TARGET");
    target = name ? FuzzTargets::Find(name) : nullptr;
    if (!target) {
        std::fprintf(stderr, "Set WILDMARCH_FUZZ_TARGET to one of:");
        for (const FuzzTarget& each : FuzzTargets::All()) std::fprintf(stderr, " %s", each.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    // Bad input is logged by design, thousands of times a second.
    Log::SetConsoleLevel(LogLevel::exception);
    // Never destroyed: the end of the run frees the types' descriptions first, and a game quits in main().
    static ToolRun& run = *new ToolRun(true);
    for (double waited = 0; !DataStorage::HasLoaded(); waited += ToolRun::frameSeconds) {
        if (waited > longestStart) {
            std::fprintf(stderr, "The data hub did not load\n");
            std::exit(2);
        }
        run.Step();
    }
    SHVAsset::Large().AwaitWorker();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        target->take({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s: %s\n", target->name, fault.what());
        std::abort();
    }
    return 0;
}
