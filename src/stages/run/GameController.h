#pragma once

#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "stages/run/Alliance.h"

class Unit;

/// The controller of a stage scene, which keeps the living units of each side.
class GameController final : public Component {
public:
    static void Describe(Type<GameController>& type);

    /// The live controller; none outside a stage.
    static inline Ref<GameController> instance;
    /// The living units of each side, for the whole run of the process.
    static inline OrderedMap<Alliance, std::vector<Ref<Unit>>> allianceUnits;

    /// Empties the lists and opens one for each of the two sides.
    static void Init();
    /// The living units of one side; an empty list for a side without one.
    static const std::vector<Ref<Unit>>& Units(Alliance alliance);

private:
    void OnCreate() override;
};
