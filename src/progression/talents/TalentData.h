#pragma once

#include <string>

#include "platform/core/types/Type.h"

/// A row of "Talent Data": a node of a hero's talent tree.
struct TalentData {
    static void Describe(Type<TalentData>& type);

    std::string id;
    int maxLevel = 0;
    /// Its effect applies to every hero.
    bool shared = false;
    /// The skill status of level 1; level L of 2 or more has this id followed by L.
    std::string skillStatus;
};
