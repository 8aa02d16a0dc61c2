#pragma once

#include <string>

#include "platform/core/types/Type.h"

/// The sample record of the backend test panel.
struct TestSaveData {
    static void Describe(Type<TestSaveData>& type);

    int health = 0;
    int level = 0;
    std::string nick;
};
