#pragma once

#include <vector>

#include "platform/scene/Component.h"

class EnemyEntity;

/// A den that lets out an enemy every few seconds somewhere within its box, for as long as the hero stands and the
/// run goes on: most often the first kind, now and then the second.
class RandomSpawn final : public Component {
public:
    static void Describe(Type<RandomSpawn>& type);

    /// One enemy now.
    Ref<SceneObject> SpawnOne();

    float width = 0;
    float height = 0;
    std::vector<Ref<EnemyEntity>> enemy;

    static constexpr float interval = 3;
    /// A draw above this takes the second kind.
    static constexpr float rareAbove = 0.9f;

private:
    void OnStart() override;
    Routine SpawnLoop();
};
