/*
 * Keeps the one list of fuzz targets, which their source files fill through static initialisers.
 */
#include "fuzz/FuzzTarget.h"

#include <algorithm>

namespace {

// Built on first use, so Add works in whatever order those initialisers run.
std::vector<FuzzTarget>& Targets() {
    static std::vector<FuzzTarget> targets;
    return targets;
}

}  // namespace

const std::vector<FuzzTarget>& FuzzTargets::All() {
    return Targets();
}

const FuzzTarget* FuzzTargets::Find(std::string_view name) {
    const auto found = std::ranges::find(Targets(), name, &FuzzTarget::name);
    // Points into the vector, so a later Add may invalidate it.
    return found == Targets().end() ? nullptr : &*found;
}

bool FuzzTargets::Add(FuzzTarget target) {
    Targets().push_back(target);
    return true;
}
