/*
 * Tests one condition of a skill's entry against a fighter and the state of the stage.
 * ConditionedStats calls Holds for each condition in a list, after making sure that the fighter
 * has a current weapon. The type of the condition picks the test, and the numbers, words or weapon
 * types beside it are its parameters; a missing number reads as 0 and a missing word as empty.
 * Some tests look at the fighter itself, others at the player or at the enemies of the stage,
 * whoever the fighter is.
 */
#include "combat/skills/SkillCondition.h"

#include <algorithm>

#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "stages/run/GameController.h"

namespace {

bool HasTag(const Weapon& weapon, std::string_view tag) {
    return std::ranges::find(weapon.weaponData->tags, tag) != weapon.weaponData->tags.end();
}

/// The figure of the player's ultimate, while one stands.
Ref<SceneObject> Figure() {
    // Any link missing on the way to the figure gives none, and closeToFigure then fails.
    const Ref<PlayerController> player = PlayerController::Instance();
    if (!player || !player->statusContainer || !player->statusContainer->ultimateTrigger) return nullptr;
    return player->statusContainer->ultimateTrigger->figureVuvoru;
}

}  // namespace

void SkillCondition::Describe(Type<SkillCondition>& type) {
    type.Field("conditionType", &SkillCondition::conditionType);
    type.Field("values", &SkillCondition::values);
    type.Field("stringValues", &SkillCondition::stringValues);
    type.Field("weaponTypes", &SkillCondition::weaponTypes);
}

bool SkillCondition::Holds(StatusContainer& container, bool log) const {
    // Not checked here: the caller must have made sure of both the controller and its weapon.
    const Weapon& weapon = *container.weaponController->weapon;
    const Vec3 at = container.Self().Position();
    switch (conditionType) {
        // Both health tests are strict, so health exactly at the value is neither below nor above
        // it.
        case SkillConditionType::hpBelow: return container.unit && container.unit->GetHealthPercent() < Value(0);
        case SkillConditionType::hpAbove: return container.unit && container.unit->GetHealthPercent() > Value(0);
        case SkillConditionType::weaponType: return Lists::Contains(weaponTypes, weapon.weaponData->weaponType);
        case SkillConditionType::weaponTag: {
            const WeaponType kind = weapon.weaponData->weaponType;
            // Grenades and rocket launchers count as explosive even when their data lacks the tag.
            if (Word() == "explosive" && (kind == WeaponType::grenade || kind == WeaponType::rpg)) return true;
            return HasTag(weapon, Word());
        }
        case SkillConditionType::closeToFigure: {
            const Ref<SceneObject> figure = Figure();
            return figure && glm::distance(figure->Position(), at) <= Value(0);
        }
        case SkillConditionType::notMoving:
            return container.movement && container.movement->NotMovingDuration() > Value(0);
        case SkillConditionType::inUltiMode: return container.ultimateTrigger && container.ultimateTrigger->inUltiMode;
        case SkillConditionType::weaponCount: {
            const Ref<PlayerController> player = PlayerController::Instance();
            // The length of the list, so empty slots count too; without a player it is 0.
            const auto count = player ? static_cast<float>(player->weapons.size()) : 0.0f;
            // Both ends are included: values 2 and 3 accept two or three weapons. With one value
            // the upper end reads as 0.
            return Value(0) <= count && count <= Value(1);
        }
        case SkillConditionType::enemyCount: {
            const auto& enemies = GameController::Units(Alliance::enemy);
            // One value counts all enemies of the stage; a second one is a radius around the
            // fighter.
            const auto count = values.size() < 2
                                   ? enemies.size()
                                   : std::ranges::count_if(
                                         enemies,
                                         [&](const Ref<Unit>& enemy) {
                                             return enemy && glm::distance(enemy->Self().Position(), at) <= values[1];
                                         });
            // More than, not at least: with values 2 and 5, three enemies within 5 units pass and
            // two do not.
            return static_cast<float>(count) > Value(0);
        }
        case SkillConditionType::weaponEquipTag: {
            const Ref<PlayerController> player = PlayerController::Instance();
            int count = 0;
            for (const Ref<Weapon>& held : player ? player->weapons : std::vector<Ref<Weapon>>()) {
                // Empty and taken slots read as none and have no tags to look at.
                if (!held) continue;
                const bool tagged = HasTag(*held, Word());
                if (log) Log::Error("weapon {} tag {}: {}", held->Id(), Word(), tagged);
                count += tagged;
            }
            // At least this many: with value 2, two tagged weapons are enough.
            return static_cast<float>(count) >= Value(0);
        }
        case SkillConditionType::haveStatusEffect: {
            // A word that names no status effect gives an empty result, and the condition fails.
            const auto effect = ParseEnum<StatusEffectType>(Word());
            return effect && container.statusEffectController && container.statusEffectController->IsAfflicted(*effect);
        }
    }
    // Reached when the stored type is none of the listed ones; such a condition never holds.
    return false;
}
