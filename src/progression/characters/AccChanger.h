#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

class Item;

/// Hangs up to two accessories on a hero's bones.
class AccChanger final : public Component {
public:
    static constexpr int slots = 2;

    static void Describe(Type<AccChanger>& type);

    /// An empty id, or one that the catalogue lacks, empties the slot.
    void ChangeAcc(const std::string& accId, int slot);
    /// Hangs what is worn again, as after a change of skeleton.
    void Reapply();
    /// Under the bone that the item names; none when the bone or the item's model is missing.
    static Ref<SceneObject> EquipAcc(const Item& acc, SceneObject& player);

    std::array<Ref<SceneObject>, slots> equippedAccs;

private:
    void OnCreate() override;
    void OnStart() override;

    std::array<std::string, slots> equippedIds;
    /// The name that the model was spawned under, which names its hero: a stage renames her model before it starts.
    std::string spawnedName;
};
