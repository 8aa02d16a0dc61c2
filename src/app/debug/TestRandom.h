#pragma once

#include "platform/scene/Component.h"

/// Logs the first number of a generator with its seed, to compare runs.
class TestRandom final : public Component {
public:
    static void Describe(Type<TestRandom>& type);

private:
    void OnStart() override;

    int seed = 0;
};
