#pragma once

#include "combat/movement/Movement.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/units/Unit.h"
#include "support/Game.h"

/// A fighter of the given health with its stats and effects, on the bare platform, after the first second of the scene
/// (before it skills stay quiet).
class FighterTest : public BareGameTest {
protected:
    FighterTest() { game.Run(1.1); }

    Ref<Unit> Fighter(float health, const std::string& name = "Bear", const std::string& more = "") {
        const Ref<SceneObject> object = game.SpawnXml(fmt::format(
            R"(<Object name="{}"><Unit health="{}" /><StatusContainer /><StatusEffectController /><Movement />{}</Object>)",
            name, health, more));
        game.Step();
        return object->GetComponent<Unit>();
    }

    static StatusContainerData Stats(std::string_view text) { return StatusContainer::ParseStatusData(text).value(); }
};
