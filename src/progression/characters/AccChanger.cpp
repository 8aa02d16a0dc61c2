/*
 * Spawns the accessories saved for a hero under the bones of her model and replaces them slot by
 * slot. ChangeAcc also remembers each id, so that Reapply can hang the same ones again.
 */
#include "progression/characters/AccChanger.h"

#include "app/log/MyLog.h"
#include "data/save/CharacterProgressSecure.h"
#include "platform/scene/Spawn.h"
#include "progression/characters/HeroRecord.h"
#include "progression/inventory/Inventory.h"

namespace {

/// Keeps two accessories on one bone from fighting over depth.
constexpr float depthStep = 0.001f;

}  // namespace

void AccChanger::Describe(Type<AccChanger>& type) {
    type.Field("equippedAccs", &AccChanger::equippedAccs);
    type.Action("ChangeAcc", &AccChanger::ChangeAcc);
}
REGISTER_TYPE(AccChanger);

void AccChanger::OnCreate() {
    spawnedName = Name();
}

// Does nothing for a model whose spawned name has no hero record.
void AccChanger::OnStart() {
    MyLog::Log("equip acc " + Name());
    const CharacterProgressSecure* record = HeroRecordOf(spawnedName);
    if (!record) return;
    for (int slot = 0; slot < slots; ++slot) ChangeAcc(record->equippedAccesories[slot], slot);
}

void AccChanger::ChangeAcc(const std::string& accId, int slot) {
    // `at` throws on a bad slot before anything is changed, which also guards the plain index
    // below.
    Ref<SceneObject>& worn = equippedAccs.at(slot);
    if (worn) worn->DestroyNow();
    worn = nullptr;
    // Kept even if nothing can be hung now, so a later Reapply tries again. Reapply passes this
    // very string as accId, so it must not be cleared before this line.
    equippedIds[slot] = accId;
    const Ref<Item> item = accId.empty() ? nullptr : Inventory::AllItems().ValueOr(accId);
    if (!item) return;
    worn = EquipAcc(*item, Self());
    if (worn) {
        Vec3 position = worn->LocalPosition();
        // Slot 0 lies at -0.001 and slot 1 at -0.002; x and y are kept.
        position.z = -static_cast<float>(slot + 1) * depthStep;
        worn->SetLocalPosition(position);
    }
}

void AccChanger::Reapply() {
    for (int slot = 0; slot < slots; ++slot) ChangeAcc(equippedIds[slot], slot);
}

Ref<SceneObject> AccChanger::EquipAcc(const Item& acc, SceneObject& player) {
    const Ref<SceneObject> bone = acc.bindPath.empty() ? nullptr : player.Find(acc.bindPath);
    if (!bone || !acc.pref) return nullptr;
    return Spawn(acc.pref, bone);
}
