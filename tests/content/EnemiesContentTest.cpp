/*
 * Walks through the enemies in the global settings and checks that each has the data and scene
 * parts it needs. For each one it goes from the table row to the weapon and its row, then to the
 * health bar and the model's animation clips. Two helpers search the clips by name and by the
 * actions their events call.
 */
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/SHVAsset.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Image.h"
#include "stages/enemies/EnemyData.h"
#include "stages/enemies/EnemyEntity.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

namespace {

bool HasClip(const AnimatorController& controller, std::string_view name) {
    return std::ranges::any_of(controller.clips, [&](const auto& clip) { return clip.name == name; });
}

/// Whether a clip calls this action: the blow of an attack, or a charge's blast.
bool Calls(const AnimatorController& controller, std::string_view action) {
    // An event matches by the function it calls or by its argument, since an action can be passed
    // by name to another call. A missing argument is compared as empty text and so matches no
    // action.
    return std::ranges::any_of(controller.clips, [&](const auto& clip) {
        return std::ranges::any_of(clip.events, [&](const auto& event) {
            return event.call == action || event.argument.value_or("") == action;
        });
    });
}

}  // namespace

TEST_F(Content, EveryEnemyHasItsRowAWeaponThatActsAndTheFiguresThatShowItsState) {
    int kinds = 0;
    for (const Ref<EnemyEntity>& enemy : GlobalReferences::Instance().allEnemies) {
        const std::string& id = enemy->enemyData.id;
        SCOPED_TRACE(id);
        // Passed over before the count, so it adds nothing to the minimum at the end.
        if (id == "normal_boss") continue;
        ++kinds;
        EXPECT_TRUE(HasRow<EnemyData>(id));
        const Ref<WeaponController> controller = enemy->Self().GetComponent<WeaponController>();
        // The next line reads through both pointers, so a missing one has to stop the test here.
        // It also leaves the enemies after this one unchecked.
        ASSERT_TRUE(controller && controller->weapon);
        const auto row = SHVAsset::Main().GetFromSheet<WeaponData>(controller->weapon->Id());
        ASSERT_TRUE(row) << controller->weapon->Id();
        EXPECT_TRUE(row->weaponType == WeaponType::melee || row->weaponType == WeaponType::assaultRifle ||
                    row->weaponType == WeaponType::grenade)
            << "no other kind of weapon acts in an enemy's paw";
        EXPECT_FALSE(row->automatic);
        EXPECT_LT(row->range, 20);

        EXPECT_TRUE(enemy->Self().Find("Question Mark"));
        const Ref<Unit> unit = enemy->Self().GetComponent<Unit>();
        ASSERT_TRUE(unit && unit->healthUI);
        // The animator is sought on the parent of the health bar, not on the bar itself.
        EXPECT_TRUE(unit->healthUI->Self().Parent()->GetComponent<Animator>()) << "its health bar's show animation";
        const Ref<SceneObject> figure = enemy->Self().Find("Model");
        ASSERT_TRUE(figure);
        const Ref<Animator> model = figure->GetComponent<Animator>();
        ASSERT_TRUE(model && model->Controller());
        const AnimatorController& motion = *model->Controller();
        EXPECT_TRUE(HasClip(motion, "die") && HasClip(motion, "damaged"));
        // One of the two is enough: a model that explodes needs no attack blow.
        EXPECT_TRUE(Calls(motion, "attackExecute") || Calls(motion, "Explode"));
    }
    // Without a minimum, an empty list of enemies would pass, as the loop would check nothing.
    EXPECT_GE(kinds, 11) << "ten kinds of bear and the great one";
}
