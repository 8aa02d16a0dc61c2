/*
 * Plays the boss fights by reading the scene and then holding keys and tapping buttons, with
 * nothing kept between calls. Engage and Duel each make one short decision per call, so the longer
 * phases repeat them inside RunUntil until the fight reaches the state they wait for. Against the
 * great bear, FightToRage comes first, then TakeLauncher, which needs the dropped launcher in the
 * scene, then FinishWithLauncher. BreakFirst and HeadRolls press nothing: they only report targets
 * for the caller to act on.
 */
#include "support/BossFight.h"

#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/save/SaveDataSecure.h"
#include "liveops/offers/OfferSystem.h"
#include "platform/core/Lists.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "stages/bosses/DavivezovController.h"
#include "stages/bosses/GolemBearController.h"
#include "stages/bosses/UltraBearController.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

/// Whether she stands in a blow marked on the ground.
template <class Boss>
Ref<Boss> FindBoss() {
    // The first enemy unit that carries the component wins, and null means that no such boss is
    // among the enemies.
    for (const Ref<Unit>& unit : GameController::Units(Alliance::enemy)) {
        if (const Ref<Boss> boss = unit->GetComponent<Boss>()) return boss;
    }
    return nullptr;
}

Vec3 Ground(Vec3 point) {
    return {point.x, 0, point.z};
}

// Height is left out of the distance. A hero 3 off in x and 1 in z is 3.16 away and counts as
// warned; at 3 and 2 she is 3.61 away and does not.
bool Warned(Vec3 hero) {
    const Ref<SceneObject> mark = World::Find("Circle Warn");
    if (!mark) return false;
    const Vec3 from = hero - mark->Position();
    return glm::length(Vec2(from.x, from.z)) < 3.5f;
}

}  // namespace

void BossFight::ReachTheGreatBear(SaveDataSecure& save) {
    // Stops at 1-14, so that 1-15 itself gets no result here.
    for (int stage = 1; stage < 15; ++stage) save.stageResults[fmt::format("1-{}", stage)] = {90};
    save.unlockedWeapons.push_back("melee_t2");
    for (const char* weapon : {"melee_t2", "hg_t1", "ar_t1"}) save.levelWeapons[weapon] = 60;
    save.firstGacha = true;
    save.reviewAsked = true;
    save.conversationsWatched.push_back("Lodge Opening");
    // The offers and the starter pack opened by themselves long ago.
    save.firstOfferStart = DateTime::Max();
    for (const OfferData& offer : OfferSystem::allOffers) save.offersShownDate[offer.id] = save.onlineTime;
}

Vec3 BossFight::HeroPosition() {
    return PlayerController::Instance()->Self().Position();
}

Ref<DavivezovController> BossFight::Davivezov() {
    return FindBoss<DavivezovController>();
}

Ref<GolemBearController> BossFight::VododIver() {
    return FindBoss<GolemBearController>();
}

Ref<UltraBearController> BossFight::DivudAded() {
    return FindBoss<UltraBearController>();
}

// Being detached is not enough: the head must also be active and on the Enemy layer.
bool BossFight::HeadRolls(const UltraBearController& boss) {
    const Ref<SceneObject> head = boss.HeadDetached();
    return head && head->IsActiveInHierarchy() && head->GetLayer() == Layer::Named("Enemy");
}

// The cases run in strict priority, and the first that applies returns alone. An empty list
// therefore also means that a boss is there with nothing to break at this moment.
std::vector<Vec3> BossFight::BreakFirst(bool fists) {
    std::vector<Vec3> marks;
    if (const Ref<GolemBearController> golem = VododIver()) {
        for (const Ref<Unit>& pillar : golem->Pillars()) {
            if (pillar) marks.push_back(Ground(pillar->Self().Position()));
        }
        return marks;
    }
    const Ref<UltraBearController> colossus = DivudAded();
    if (!colossus) return marks;
    // Once loose, the head stays on the field after the body is gone, and only it counts.
    if (const Ref<SceneObject> head = colossus->HeadDetached(); head && head->IsActiveInHierarchy()) {
        // A loose head that is not yet on the Enemy layer gives an empty list, rather than falling
        // through to the bears or fists.
        if (HeadRolls(*colossus)) marks.push_back(Ground(head->Position()));
        return marks;
    }
    const Ref<Unit> body = colossus->GetComponent<Unit>();
    for (const Ref<Unit>& bear : GameController::Units(Alliance::enemy)) {
        // The colossus and its arms can stand in the same enemy list, so both are left out to keep
        // only living bears that it called.
        if (bear != body && bear->Health() > 0 && !Lists::Contains(colossus->ArmUnits(), bear))
            marks.push_back(bear->Self().Position());
    }
    if (!marks.empty()) return marks;
    if (colossus->Self().Find("Model/Armature/Body/Body Glow")->IsActiveInHierarchy())
        return {Ground(colossus->Self().Position())};
    if (!fists) return marks;
    for (const Ref<Unit>& fist : colossus->ArmUnits()) {
        const Ref<Collider> volume = fist->GetComponent<Collider>();
        // A fist counts only while its collider is enabled. The collider's centre is local to the
        // fist, hence the conversion to world space before the height is dropped.
        if (volume->IsEnabled()) marks.push_back(Ground(fist->Self().ToWorld(volume->Center())));
    }
    return marks;
}

void BossFight::WalkTowards(Game& game, Vec3 point) {
    const Vec3 to = point - HeroPosition();
    // Offsets up to 0.3 are ignored on each axis, which keeps her from jittering around the point.
    // With 2 to go in x and -0.2 in z, only d is held.
    if (std::abs(to.z) > 0.3f) game.HoldKey(to.z > 0 ? Key::w : Key::s, 0.1);
    if (std::abs(to.x) > 0.3f) game.HoldKey(to.x > 0 ? Key::d : Key::a, 0.1);
}

void BossFight::Engage(Game& game) {
    // Dodging comes before everything else and ends the call, so she neither attacks nor
    // approaches while inside the mark. She leaves along x only, on the side of its centre where
    // she already stands.
    if (const Ref<SceneObject> mark = World::Find("Circle Warn"); mark && Warned(HeroPosition())) {
        game.HoldKey(HeroPosition().x > mark->Position().x ? Key::d : Key::a, 0.5);
        return;
    }
    if (game.CanTap("Combat Controls/Ultimate Dock/Ultimate")) {
        game.Tap("Combat Controls/Ultimate Dock/Ultimate");
        game.Run(0.5);
    }
    const Ref<Unit> bear = Journeys::NearestBear();
    if (!bear || glm::distance(bear->Self().Position(), HeroPosition()) > 12) {
        // With no bear within 12 she heads right, and swings if a crate is present in the scene.
        game.HoldKey(Key::d, 0.8);
        if (World::Find("Crate(Clone)") && game.CanTap("Stage HUD/Attack")) game.Hold("Stage HUD/Attack", 0.3);
        return;
    }
    // Measured afresh, since the ultimate above lets the game run and both may have moved.
    const Vec3 to = bear->Self().Position() - HeroPosition();
    if (glm::length(Vec2(to.x, to.z)) > 1.6f) {
        WalkTowards(game, bear->Self().Position());
        return;
    }
    // A very short press towards the bear turns her before the swing, with hardly a step.
    game.HoldKey(to.x > 0 ? Key::d : Key::a, 0.02);
    // The last bear down, the stage's end may cover the controls.
    if (game.CanTap("Stage HUD/Attack")) game.Hold("Stage HUD/Attack", 0.5);
}

void BossFight::Duel(Game& game, const SceneObject& boss, const std::string& button, float range) {
    const Vec3 hero = HeroPosition();
    const FieldBox field = StageSpawner::GetBoundaries();
    const Vec3 to = boss.Position() - hero;
    const Key toward = to.x > 0 ? Key::d : Key::a;
    const Key away = to.x > 0 ? Key::a : Key::d;
    // Room is the space behind her, up to the field's edge on the side away from the boss. With
    // the hero at x 2, the boss at 5 and the field starting at 0, it is 2: too little to retreat,
    // so she dashes past instead.
    const float room = to.x > 0 ? hero.x - field.min.x : field.max.x - hero.x;
    if (std::abs(to.x) < range || Warned(hero)) {
        if (room >= 3) {
            game.HoldKey(away, 0.3);
            return;
        }
        // The direction is pressed first so that the dash goes towards the boss, and held
        // afterwards to carry her out on its far side.
        game.HoldKey(toward, 0.05);
        if (game.CanTap("Stage HUD/Dash")) game.Tap("Stage HUD/Dash");
        game.HoldKey(toward, 0.3);
        return;
    }
    // Shots need her level with the boss in depth, so she lines up to within 0.5 before firing.
    if (std::abs(to.z) > 0.5f) {
        game.HoldKey(to.z > 0 ? Key::w : Key::s, 0.1);
        return;
    }
    game.HoldKey(toward, 0.03);
    game.Hold(button, 0.4);
}

void BossFight::FightToRage(Game& game, const DavivezovController& boss) {
    game.RunUntil(
        "its rage",
        [&] {
            const Ref<Unit> bear = Journeys::NearestBear();
            // Lesser bears are fought only when nearer than 4 and nearest of all; otherwise the
            // great bear keeps her attention.
            if (bear && !bear->GetComponent<DavivezovController>() &&
                glm::distance(bear->Self().Position(), HeroPosition()) < 4) {
                Engage(game);
            } else {
                Duel(game, boss.Self(), "Stage HUD/Slot 2", 6);
            }
            return boss.InRage();
        },
        600);
}

void BossFight::TakeLauncher(Game& game, const DavivezovController& boss) {
    const Ref<SceneObject> launcher = World::Find("Launcher Pickup");
    if (!launcher || !launcher->IsActiveInHierarchy()) throw std::runtime_error("The great bear dropped no launcher");
    game.RunUntil(
        "the pickup button",
        [&] {
            // The great bear stands over what it dropped: she dashes through it.
            const Vec3 hero = HeroPosition();
            const Vec3 bear = boss.Self().Position();
            const float toLauncher = launcher->Position().x - hero.x;
            // A positive product means that bear and launcher lie on the same side of her. With
            // the launcher at -5 and the bear at -2 it is 10, and the bear is within 3, so she
            // dashes left.
            if ((bear.x - hero.x) * toLauncher > 0 && std::abs(bear.x - hero.x) < 3 && game.CanTap("Stage HUD/Dash")) {
                game.HoldKey(toLauncher > 0 ? Key::d : Key::a, 0.05);
                game.Tap("Stage HUD/Dash");
            }
            WalkTowards(game, launcher->Position());
            return World::Find("Combat Controls/Pickup")->IsActiveInHierarchy();
        },
        30);
    game.Tap("Combat Controls/Pickup");
    game.Run(0.3);
}

void BossFight::FinishWithLauncher(Game& game, const Ref<DavivezovController>& boss) {
    game.RunUntil(
        "the great bear's fall",
        [&] {
            // The reference is tested on every pass because the boss may be gone once it falls; a
            // null one counts as fallen below. Health is read again after Duel, which lets the
            // game run.
            if (boss && boss->GetComponent<Unit>()->Health() > 0)
                Duel(game, boss->Self(), "Combat Controls/Single Weapon", 2);
            return !boss || boss->GetComponent<Unit>()->Health() <= 0;
        },
        120);
}
