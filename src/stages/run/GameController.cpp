#include "stages/run/GameController.h"

#include "combat/units/Unit.h"

REGISTER_TYPE(GameController);

void GameController::Describe(Type<GameController>&) {}

void GameController::OnCreate() {
    instance = this;
    Init();
}

void GameController::Init() {
    allianceUnits.Clear();
    allianceUnits.Add(Alliance::player, {});
    allianceUnits.Add(Alliance::enemy, {});
}

const std::vector<Ref<Unit>>& GameController::Units(Alliance alliance) {
    static const std::vector<Ref<Unit>> none;
    const auto* units = allianceUnits.Find(alliance);
    return units ? *units : none;
}
