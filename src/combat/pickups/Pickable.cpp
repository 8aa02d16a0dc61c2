/*
 * Keeps a scene-wide list of pickups, flies a touched one to its picker and pays out its contents
 * on arrival. A touch by the player, or by an ally where that is allowed, or a direct call of
 * Absorb only sets the target. The physics step then closes the distance, and Apply pays out once
 * and destroys the object. Health goes to the unit that was flown to, while ammunition, charge and
 * items go to the player's side and gold to the stage's controller.
 */
#include "combat/pickups/Pickable.h"

#include <cmath>

#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"

namespace {

constexpr float arrivalDistance = 0.1f;
constexpr float flightSpeed = 5;
constexpr float runningFlightSpeed = 10;
constexpr int goldStageBonus = 10;

// Gives nothing without a stage row. In the "GLD" chapter, stage 3 gives 3 + 10 = 13. Elsewhere
// the row's base grows by half with each difficulty step: a base of 20 at difficulty index 2 gives
// 20 * 2.25 = 45.
float StageGold() {
    const StageData* row = StageSpawner::stageData.get();
    if (!row) return 0;
    if (StageSpawner::GetChapter(row) == "GLD") return static_cast<float>(StageSpawner::GetStage(row) + goldStageBonus);
    return static_cast<float>(row->baseGold) * std::pow(1.5f, static_cast<float>(StageSelect::DifficultyIndex()));
}

// Yields 0 while there is no player or no status container, so the bonuses built on it simply drop
// out.
float PlayerTotal(StatusType type) {
    const Ref<PlayerController> player = PlayerController::Instance();
    return player && player->statusContainer ? player->statusContainer->data.GetTotalValue(type) : 0;
}

}  // namespace

REGISTER_TYPE(Pickable);

void Pickable::Describe(Type<Pickable>& type) {
    type.Field("ammoPercentage", &Pickable::ammoPercentage);
    type.Field("healthPercentage", &Pickable::healthPercentage);
    type.Field("mpPercentage", &Pickable::mpPercentage);
    type.Field("gold", &Pickable::gold);
    type.Field("pickSFX", &Pickable::pickSFX);
    type.Field("playerOnly", &Pickable::playerOnly);
    type.Field("itemID", &Pickable::itemID);
    type.Action("Absorb", &Pickable::Absorb);
}

void Pickable::OnCreate() {
    rb = GetComponent<Rigidbody>();
    allPicks.push_back(this);
    // Only -1 asks for the stage's amount; any other value, 0 included, stays as it was set.
    if (gold != -1) return;
    gold = StageGold();
    // A worked-out amount of zero or less removes the pickup, whatever else it carries.
    if (gold <= 0) Self().Destroy();
}

void Pickable::OnStart() {
    // An item's pickup is given its id after it is made, and wears the item's own picture.
    if (itemID.empty()) return;
    const Ref<Item> item = Inventory::AllItems().ValueOr(itemID);
    const Ref<SceneObject> look = Self().Find("Look");
    const Ref<SpriteRenderer> renderer = look ? look->GetComponent<SpriteRenderer>() : nullptr;
    if (!item || !item->icon || !renderer) return;
    renderer->SetSprite(item->icon);
    renderer->SetColor(Color(1, 1, 1, 1));
}

void Pickable::OnDestroy() {
    std::erase(allPicks, Ref(this));
}

void Pickable::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Self().Tag();
    if (tag == "Player" || (tag == "Ally" && !playerOnly)) Absorb(Ref(other.Self()));
}

// Only starts the flight; OnPhysicsStep does the moving. A further call before arrival turns the
// flight towards the new picker.
void Pickable::Absorb(const Ref<SceneObject>& picker) {
    flyingTo = picker;
    flying = true;
    if (!rb) return;
    // From here on OnPhysicsStep sets the position itself, so the physics must neither push the
    // pickup nor report more touches.
    rb->SetDetectCollisions(false);
    rb->SetKinematic(true);
}

void Pickable::OnPhysicsStep() {
    if (!flyingTo) {
        // A picker that is gone leaves the pickup to the player.
        const Ref<PlayerController> player = PlayerController::Instance();
        // `flying` tells a pickup that lost its picker from one nobody has touched yet, which must
        // stay where it lies.
        if (flying && !applied && player) flyingTo = player->Self();
        if (!flyingTo) return;
    }
    const Vec3 target = flyingTo->Position();
    const float distance = glm::distance(Self().Position(), target);
    if (distance <= arrivalDistance) {
        Apply();
        return;
    }
    const Ref<PlayerController> player = PlayerController::Instance();
    const Ref<Movement> mover = player ? player->GetComponent<Movement>() : nullptr;
    const float base = mover && mover->forceRun ? runningFlightSpeed : flightSpeed;
    // The speed is at least the base and rises to twice the distance, so a far pickup catches up
    // with a moving picker. From 10 away it is 20 instead of 5, which at a step of 0.02 s moves it
    // 0.4. The cap at the distance prevents overshooting.
    const float step = std::min(std::max(base, 2 * distance) * Time::physicsStep, distance);
    Self().SetPosition(MoveTowards(Self().Position(), target, step));
}

void Pickable::Apply() {
    // The flag lets the contents be paid out once only, however often the arrival is seen.
    if (applied) return;
    applied = true;
    const Ref<PlayerController> player = PlayerController::Instance();
    if (player) player->PlusAmmo(ammoPercentage);
    const Ref<Unit> picker = flyingTo ? flyingTo->GetComponent<Unit>() : nullptr;
    if (picker && player && player->unit) {
        // A share of the player's maximum health, even when an ally is healed: 2000 * 0.1 with a
        // bonus of 0.5 gives 300.
        const float heal =
            player->unit->GetMaxHealth() * healthPercentage * (1 + PlayerTotal(StatusType::pickableHealing));
        picker->AddHealth(heal, "pickup");
    }
    if (player) {
        if (const Ref<UltimateTrigger> ultimate = player->GetComponent<UltimateTrigger>())
            ultimate->SetSkillCharge(ultimate->SkillCharge() + mpPercentage);
    }
    if (const Ref<GameController> controller = GameController::instance)
        controller->SetGold(controller->Gold() + gold + PlayerTotal(StatusType::goldBonus) * gold);
    if (const Ref<CharacterInfo> character = CharacterSelect::SelectedCharacter(); character && player)
        player->Speak(character->pickUpItemVoice);
    DataStorage::PlayOneShot(pickSFX);
    if (!itemID.empty()) Inventory::AddItem(itemID, 1, ItemSource::Other, false);
    Self().Destroy();
}
