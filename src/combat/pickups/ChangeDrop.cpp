/*
 * Settles a drop's fate once, on creation: in chapter "RGL" it is removed, and elsewhere a random
 * draw against the player's `dropHoney` total may replace it with `changeTo`.
 */
#include "combat/pickups/ChangeDrop.h"

#include "combat/player/PlayerController.h"
#include "combat/weapons/WeaponController.h"
#include "data/utility/GlobalRandom.h"
#include "platform/scene/Spawn.h"
#include "stages/run/StageSpawner.h"

REGISTER_TYPE(ChangeDrop);

namespace {

float HoneyChance() {
    const Ref<PlayerController> player = PlayerController::Instance();
    // Without a player or weapon controller the chance is 0, and the drop stays as it is.
    if (!player || !player->weaponController) return 0;
    return player->weaponController->StatusData().GetTotalValue(StatusType::dropHoney);
}

}  // namespace

void ChangeDrop::Describe(Type<ChangeDrop>& type) {
    type.Field("changeTo", &ChangeDrop::changeTo);
}

void ChangeDrop::OnCreate() {
    if (StageSpawner::GetChapter() == "RGL") {
        Self().Destroy();
        return;
    }
    // A draw of exactly 0 would swap even at no chance at all.
    const float draw = GlobalRandom::Generator().Value();
    // At a chance of 0.25 a draw of 0.1 swaps, while 0.25 itself does not.
    if (draw >= HoneyChance() || !changeTo) return;
    // Taken before the object is destroyed, so that the replacement appears in its place.
    const Vec3 at = Self().Position();
    Self().Destroy();
    Spawn(changeTo, at, Quat(1, 0, 0, 0));
}
