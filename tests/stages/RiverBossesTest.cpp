/*
 * Drives two boss controllers in a stage opened with no enemies of its own, then checks health,
 * marks, animator flags and spawned objects as game time passes. A test spawns its boss ahead of
 * the hero, wounds it through Hit, and moves the clock by fixed runs or by waiting for a
 * condition. The colossus is hurt in a set order: its body takes harm about a second after both
 * arms fall, so tests of its phases and its head first knock the arms down and run 1.1 s. Many
 * expected numbers are sums of such waits, so a changed delay shifts the checks after it.
 */
#include <algorithm>
#include <cmath>

#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "stages/StageFixture.h"
#include "stages/bosses/GolemBearController.h"
#include "stages/bosses/UltraBearController.h"
#include "data/tables/SHVAsset.h"
#include "stages/enemies/EnemyData.h"
#include "stages/run/GameController.h"

namespace {

// Runs on the fixture's defaults, seed 3 and base health 100. The stage is opened before a test
// body starts, so `hero` is already set there.
class RiverBosses : public EmptyStageFixture {
protected:
    /// A boss of that template, far enough off that it cannot reach the hero at first.
    template <class Boss>
    Ref<Boss> SpawnBoss(const std::string& xml, float away = 14) {
        // The lookup happens after SpawnXmlAhead has moved the object along positive x and stepped
        // two frames, so a test gets its boss two frames old, with the hero on its negative x
        // side.
        return SpawnXmlAhead(xml, away)->GetComponent<Boss>();
    }

    // The default of 14 leaves the hero near enough for swings and the rolling head; the test that
    // needs the boss left alone passes 30.
    Ref<UltraBearController> SpawnColossus(float away = 14) {
        return SpawnBoss<UltraBearController>(R"(<Object template="templates/enemies/divud_aded" />)", away);
    }

    // Damage is a negative amount to AddHealth, the same call that heals with a positive one, so a
    // blow and a heal pass through the same entry to the unit.
    static void Hit(Unit& unit, float damage) { unit.AddHealth(-damage, "ar_t1"); }

    /// Knocks both fists down, which opens the body a second later.
    static void KnockArmsDown(const UltraBearController& boss) {
        // A blow of the full maximum fells an arm at once. The loop can walk the boss's own list
        // because a fallen arm stays in it, whereas a fallen pillar leaves its list and those
        // loops take a copy.
        for (const Ref<Unit>& arm : boss.ArmUnits()) Hit(*arm, arm->GetMaxHealth());
    }

    // Drops the height, so that a distance between two objects measures the ground between them.
    static Vec3 Ground(Vec3 point) { return {point.x, 0, point.z}; }

    // A boss is listed as an enemy too, so the count includes it. Tests compare against a count
    // taken after the boss has spawned.
    static size_t Bears() { return GameController::Units(Alliance::enemy).size(); }
};

}  // namespace

// Follows one full cycle: one arm down, both down, the body open, then both arms back. The steps
// build on each other, as the boss is not spawned again between them.
TEST_F(RiverBosses, TheColossusBodyTakesNoHarmUntilBothFistsAreDownAndThenOnlyForEightSeconds) {
    const Ref<UltraBearController> boss = SpawnColossus();
    Unit& body = *boss->GetComponent<Unit>();
    const float full = body.Health();
    // Asserted rather than expected, since the arms are indexed by 0 and 1 below.
    ASSERT_EQ(boss->ArmUnits().size(), 2u);
    for (const Ref<Unit>& arm : boss->ArmUnits()) EXPECT_FLOAT_EQ(arm->GetMaxHealth(), full * 0.15f);
    Hit(body, 100);
    EXPECT_FLOAT_EQ(body.Health(), full) << "an arm is up";

    Unit& left = *boss->ArmUnits()[0];
    Hit(left, left.GetMaxHealth());
    EXPECT_FLOAT_EQ(left.Health(), left.GetMaxHealth()) << "a fallen arm keeps its health";
    EXPECT_EQ(boss->AliveArmCount(), 1);
    // The effect hangs under an object three levels above the arm's unit, so moving the unit
    // within the template breaks this lookup.
    EXPECT_TRUE(left.Self().Parent()->Parent()->Parent()->At("Arm Destroyed VFX").IsActive());
    EXPECT_FLOAT_EQ(left.Self().At("Fist").GetComponent<SpriteRenderer>()->GetColor().r, 0.5f);
    Hit(left, 10);
    EXPECT_FLOAT_EQ(left.Health(), left.GetMaxHealth()) << "and takes no more";
    Hit(body, 100);
    EXPECT_FLOAT_EQ(body.Health(), full);

    // The sprite is taken while one arm still stands, before the boss passes out, to have the
    // waking look to compare with at the end.
    const Ref<SpriteRenderer> eyes = boss->Self().Find("Model/Armature/Body/Head/Eyes")->GetComponent<SpriteRenderer>();
    const Ref<Sprite> awake = eyes->GetSprite();
    Unit& right = *boss->ArmUnits()[1];
    Hit(right, right.GetMaxHealth());
    EXPECT_TRUE(boss->BodyAnimator()->GetBool("PassOut"));
    // Each wait counts from the check before it. Summed from the second arm's fall they give 0.9,
    // 1.1, 8.7 and 9.1 s, one check on either side of the opening at about 1 s and of the closing
    // at about 9 s.
    const struct {
        double wait;
        bool hurts;
    } moments[] = {{0.9, false}, {0.2, true}, {7.6, true}, {0.4, false}};
    double since = 0;
    for (const auto& [wait, hurts] : moments) {
        game.Run(wait);
        since += wait;
        // Read afresh in each pass, because the blows that land lower the health for the passes
        // after them.
        const float before = body.Health();
        Hit(body, 10);
        EXPECT_EQ(body.Health() < before, hurts) << since << " s after the second arm fell";
    }
    EXPECT_EQ(boss->AliveArmCount(), 2);
    EXPECT_FALSE(boss->BodyAnimator()->GetBool("PassOut"));
    // The flag clears before the eyes are checked; this extra time lets the waking finish and put
    // the sprite back.
    game.Run(0.6);
    EXPECT_EQ(eyes->GetSprite(), awake) << "it wakes with its own eyes again";
    // Both arms come back at full health, including the left one, which fell earlier than the
    // right.
    for (const Ref<Unit>& arm : boss->ArmUnits()) {
        EXPECT_FLOAT_EQ(arm->Health(), arm->GetMaxHealth());
        const float before = arm->Health();
        Hit(*arm, 1);
        EXPECT_LT(arm->Health(), before) << "the revived arm can be hurt again";
    }
}

// One blow carries the boss past two phases, so both waves of bears run side by side and their
// counts add up.
TEST_F(RiverBosses, EachNewPhaseOfTheColossusCallsFourBearsMoreThanItsNumberTwoSecondsApart) {
    const Ref<UltraBearController> boss = SpawnColossus();
    Unit& body = *boss->GetComponent<Unit>();
    KnockArmsDown(*boss);
    // Passes the one second before the body opens; a blow struck sooner would do no harm and
    // change no phase.
    game.Run(1.1);
    const size_t before = Bears();
    // Leaves three tenths of the health, which puts the phase index at 2 without a stop at 1.
    Hit(body, body.GetMaxHealth() * 0.7f);
    ASSERT_EQ(boss->PhaseIndex(), 2);
    // Each wave calls its first at once and one more every 2 s: 5 for the first phase and 6 for the second.
    const struct {
        // Times count from the blow, so the loop runs the difference to the time before. At 2.1 s
        // each wave has called two, making 4; at 8.1 s each has called five, making 10; at 10.1 s
        // just the longer wave adds its sixth, making 11, and at 14 s nothing more has come.
        double at;
        size_t called;
    } counts[] = {{0.1, 2}, {2.1, 4}, {8.1, 10}, {10.1, 11}, {14, 11}};
    double now = 0;
    for (const auto& [at, called] : counts) {
        game.Run(at - now);
        now = at;
        EXPECT_EQ(Bears() - before, called) << at << " s after the blow";
    }
}

// A hero whose guns ran dry beside its fallen arm would otherwise wait with it for ever.
TEST_F(RiverBosses, TheColossusLeftAloneOnTheFieldCallsABearAfterFifteenSeconds) {
    // Thirty away instead of fourteen, so the hero is not near it while the clock runs.
    SpawnColossus(30);
    const size_t alone = Bears();
    // The two checks fall at 14.5 and 15.5 s, on either side of the fifteenth second.
    game.Run(14.5);
    EXPECT_EQ(Bears(), alone);
    game.Run(1);
    EXPECT_EQ(Bears(), alone + 1);
    // Longer than the fifteen seconds that brought the first bear, so a timer that ignored the
    // standing bear would have called a second by now.
    game.Run(20);
    EXPECT_EQ(Bears(), alone + 1) << "not while the bear that it called stands";
}

TEST_F(RiverBosses, TheColossusSwingsTheArmOnTheHerosSideMarkedFirstAndNeverAFallenOne) {
    const Ref<UltraBearController> boss = SpawnColossus();
    const Vec3 centre = boss->Self().Position();
    hero->defense = 1;
    // Its own marks, where a fist comes down; a bear that it calls marks ground of its own.
    const auto markedSide = [&] {
        for (const Ref<SpriteRenderer>& decal : World::FindComponents<SpriteRenderer>()) {
            // The sprite sits on a child, and the name to match is its parent's. An empty
            // reference or a sprite without a parent is passed over.
            const Ref<SceneObject> mark = decal ? decal->Self().Parent() : nullptr;
            if (!mark || mark->Name() != "Circle Warn") continue;
            for (const char* fist : {"Left Smash", "Right Smash"}) {
                const Vec3 spot = boss->Self().At(fist).Position();
                if (std::abs(mark->Position().x - spot.x) < 0.5f && std::abs(mark->Position().z - spot.z) < 0.5f)
                    return mark->Position().x > centre.x ? 1 : -1;
            }
        }
        return 0;
    };
    // The boss was spawned on the hero's positive x side, so from its centre she stands towards
    // negative x and the expected side is -1.
    game.RunUntil("the first swing", [&] { return markedSide() != 0; }, 8);
    EXPECT_EQ(markedSide(), -1) << "the hero stands to its left, on its right arm's side";

    // Puts her ten units past the centre, on the side of the other arm.
    hero->Self().SetPosition(centre + Vec3(10, 0, 0));
    // The old mark has to vanish first, or the wait for the next swing would end at once on the
    // mark of the last one.
    game.RunUntil("the mark to go", [&] { return markedSide() == 0; }, 3);
    game.RunUntil("the next swing", [&] { return markedSide() != 0; }, 11);
    EXPECT_EQ(markedSide(), 1);

    // The arm at index 0 is the one that has just marked its ground, and the hero stays on its
    // side, so the boss keeps a reason to choose it.
    Unit& left = *boss->ArmUnits()[0];
    Hit(left, left.GetMaxHealth());
    // Adds a sixtieth of a second for each frame with a mark on either side, over 1320 frames or
    // 22 s. The mark already on the ground accounts for the allowed 1.2 s, which is 72 frames.
    double marked = 0;
    for (int frame = 0; frame < 60 * 22; ++frame) {
        game.Step();
        if (markedSide() != 0) marked += 1.0 / 60;
    }
    EXPECT_LE(marked, 1.2) << "only what was marked before the arm fell; the fallen arm swings no more";
}

// Plays the head's fight to three ends: she destroys it, it burns down while she lives, or she
// dies before it bursts. The last two must both leave exactly one game over.
TEST_F(RiverBosses, TheColossusHeadRollsOffAsABombThatWinsDestroyedAndKillsOnceWhenItsFuseRunsOut) {
    enum class End { destroyed, fuse, heroFirst };
    for (const End end : {End::destroyed, End::fuse, End::heroFirst}) {
        SCOPED_TRACE(static_cast<int>(end));
        // The first pass uses the stage that the fixture opened; later ones reopen it, so no
        // result screen or dead hero carries over.
        if (end != End::destroyed) OpenEmpty();
        const Ref<UltraBearController> boss = SpawnColossus();
        Unit& body = *boss->GetComponent<Unit>();
        int gameOvers = 0;
        GameController::instance->onGameOver.Subscribe(boss, [&] { ++gameOvers; });
        KnockArmsDown(*boss);
        game.Run(1.1);
        // A blow of the full maximum empties the opened body in one go, which detaches the head.
        Hit(body, body.GetMaxHealth());
        ASSERT_FLOAT_EQ(body.Health(), 0);
        const Ref<SceneObject> head = boss->HeadDetached();
        ASSERT_TRUE(head && head->IsActive());
        Unit& headUnit = *head->GetComponent<Unit>();
        EXPECT_FLOAT_EQ(headUnit.GetMaxHealth(), body.GetMaxHealth() * 0.5f);
        EXPECT_EQ(std::ranges::count(GameController::Units(Alliance::enemy), Ref(&body)), 1)
            << "the body stays listed at no health while its head lives";

        // The head spends this time coming loose before its fuse burns; about 30 s are left once
        // it has run.
        game.Run(3.2);
        EXPECT_EQ(head->GetLayer(), Layer::Named("Enemy")) << "the fuse is lit";
        EXPECT_NEAR(boss->ExplodeTimeLeft(), 30, 0.2);
        // She stands to its left, against the way that it is launched: it rolls after her all the same.
        const auto apart = [&] { return glm::distance(Ground(head->Position()), Ground(hero->Self().Position())); };
        // Distance is taken over the ground before and after two seconds: at 1.3 units a second
        // she should be 2.6 nearer.
        const float before = apart();
        game.Run(2);
        EXPECT_NEAR(before - apart(), 2 * 1.3f, 0.1f) << "it closes on her at its rolling speed";
        // Kills her with about 28 s still on the fuse, so the later burst finds the run already
        // over.
        if (end == End::heroFirst) Hit(*hero, hero->Health());
        // With the 2 s above this makes 28.8 s of the fuse, leaving about 1.2 s. A head destroyed
        // now is then watched for 2 s, past the moment when it would have burst.
        game.Run(26.8);
        if (end == End::destroyed) {
            Hit(headUnit, headUnit.Health());
            game.Run(2);
            EXPECT_TRUE(GameController::instance->IsWinShowing());
            EXPECT_GT(hero->Health(), 0) << "a destroyed head burns no further";
            EXPECT_EQ(gameOvers, 0);
            continue;
        }
        // Brings the time since the fuse check to 30.3 s, just beyond the 30.2 that its tolerance
        // allows.
        game.Run(1.5);
        EXPECT_FLOAT_EQ(hero->Health(), 0);
        EXPECT_TRUE(GameController::instance->IsGameOverShowing());
        EXPECT_EQ(gameOvers, 1) << "the run's first end stands";
        EXPECT_FALSE(GameController::instance->IsWinShowing());
    }
}

// Fells the pillars one at a time and strikes the boss equally hard before each fall, so the share
// taken can be read at three, two, one and no pillars.
TEST_F(RiverBosses, EveryStandingPillarOfTheStoneBearTakesAThirdOfItsBlowsButNoneOfItsHeals) {
    const Ref<GolemBearController> boss =
        SpawnBoss<GolemBearController>(R"(<Object template="templates/enemies/vodod_iver" />)", 30);
    Unit& unit = *boss->GetComponent<Unit>();
    // Wounds the boss while no pillar stands, which leaves room below its maximum for the 12
    // healed later.
    Hit(unit, 30);
    const float start = unit.Health();
    // Called directly, so the test does not wait for the boss to choose this move itself.
    boss->SummonPillar();
    ASSERT_EQ(boss->Pillars().size(), 3u);
    for (const Ref<Unit>& pillar : boss->Pillars()) EXPECT_FLOAT_EQ(pillar->GetMaxHealth(), unit.GetMaxHealth() * 0.06f);
    unit.AddHealth(12, "medkit");
    EXPECT_FLOAT_EQ(unit.Health(), start + 12) << "a heal passes the shield";
    const float healed = unit.Health();
    const Ref<ParticleSystem> glow = boss->Self().Find("Model/Armature/Body/Shield Glow")->GetComponent<ParticleSystem>();
    // A blow of 30 loses a third for each standing pillar: three leave 0, two leave 10, one leaves
    // 20, and with none all 30 land. The glow's alpha falls alongside, from 1 by a third each time
    // to 0.
    for (const float lost : {0.f, 10.f, 20.f, 30.f}) {
        const float before = unit.Health();
        Hit(unit, 30);
        EXPECT_FLOAT_EQ(before - unit.Health(), lost) << boss->Pillars().size() << " pillars standing";
        EXPECT_FLOAT_EQ(glow->StartColor().a, static_cast<float>(boss->Pillars().size()) / 3) << "the glow shows the share";
        // The front pillar falls after the checks and leaves the list, so the next pass finds one
        // fewer. The boss's whole maximum is far above a pillar's 0.06 of it.
        if (!boss->Pillars().empty()) Hit(*boss->Pillars().front(), unit.GetMaxHealth());
    }
    EXPECT_LT(unit.Health(), healed);
}

TEST_F(RiverBosses, ARingOfStalagmitesIsSpacedInWholeDegreesAndABearKilledInTheAirRaisesNone) {
    hero->defense = 1;
    // The step is 360 divided by the count and cut to whole degrees: 5 gives 72 exactly, while 7
    // gives 51.4, cut to 51. Six gaps of 51 then leave 54 for the last one.
    for (const auto [count, step] : {std::pair{5, 72}, std::pair{7, 51}}) {
        const Ref<GolemBearController> boss = SpawnBoss<GolemBearController>(
            fmt::format(R"(<Object template="templates/enemies/vodod_iver"><GolemBearController stalagmiteCount="{}" /></Object>)",
                        count),
            30);
        boss->JumpCallback();
        // The jump is started by hand, and its first spike in the world shows that the boss has
        // landed.
        game.RunUntil("the landing", [] { return bool(World::Find("Stalagmite(Clone)")); }, 2);
        const Vec3 centre = boss->Self().Position();
        std::vector<float> angles;
        for (const Ref<Projectile>& spike : World::FindComponents<Projectile>()) {
            if (spike->Self().Name() != "Stalagmite(Clone)") continue;
            const Vec3 to = spike->Self().Position() - centre;
            EXPECT_NEAR(std::hypot(to.x, to.z), 2, 0.01f);
            // Negating z only mirrors the ring, which leaves the gaps between sorted neighbours as
            // they are.
            angles.push_back(glm::degrees(std::atan2(-to.z, to.x)));
        }
        ASSERT_EQ(angles.size(), static_cast<size_t>(count));
        // Round the circle, every gap is the whole-degree step but the one that closes it.
        std::ranges::sort(angles);
        // Repeating the first angle a full turn later makes the closing gap an ordinary neighbour
        // pair, so n spikes give n gaps.
        angles.push_back(angles.front() + 360);
        int steps = 0;
        // Adds one for each gap within a hundredth of a degree of the step. Five spikes match on
        // all five gaps and seven on six, hence the bound of one below the count.
        for (size_t i = 1; i < angles.size(); ++i) steps += std::abs(angles[i] - angles[i - 1] - step) < 0.01f;
        EXPECT_GE(steps, count - 1) << count;
        // The boss goes and its spikes are given time to follow, since the next pass counts every
        // spike by name and would include leftovers.
        boss->Self().Destroy();
        game.Run(1.5);
    }

    const Ref<GolemBearController> boss =
        SpawnBoss<GolemBearController>(R"(<Object template="templates/enemies/vodod_iver" />)", 30);
    boss->JumpCallback();
    // Half a second into the jump the boss is still in the air; the run after its death then
    // passes the 2 s within which the earlier landings came.
    game.Run(0.5);
    Unit& unit = *boss->GetComponent<Unit>();
    Hit(unit, unit.GetMaxHealth());
    game.Run(1.5);
    EXPECT_FALSE(World::Find("Stalagmite(Clone)"));
    EXPECT_FALSE(World::Find("Golem Slam(Clone)"));
}

TEST_F(RiverBosses, AfterItsLastPillarFallsTheStoneBearRaisesNewOnesOnlyThirtyFiveSecondsLater) {
    hero->defense = 1;
    const Ref<GolemBearController> boss =
        SpawnBoss<GolemBearController>(R"(<Object template="templates/enemies/vodod_iver" />)", 30);
    Unit& unit = *boss->GetComponent<Unit>();
    // Three tenths of its health lost puts the boss in phase 1, where it raises pillars of its own
    // accord.
    Hit(unit, unit.GetMaxHealth() * 0.3f);
    ASSERT_EQ(boss->PhaseIndex(), 1);
    game.RunUntil("the first pillars, at once in its first phase", [&] { return !boss->Pillars().empty(); }, 3);
    // The loop walks a copy, because each pillar felled drops out of the boss's list.
    for (const Ref<Unit>& pillar : std::vector(boss->Pillars())) Hit(*pillar, pillar->GetMaxHealth());
    ASSERT_TRUE(boss->Pillars().empty());
    // Ends a second short of the thirty-five; the wait below then allows up to 38 s in all for the
    // check and the roar.
    game.Run(34);
    EXPECT_TRUE(boss->Pillars().empty());
    // The next check comes once the claw's rest is over, and the roar raises them a second into it.
    game.RunUntil("new pillars", [&] { return !boss->Pillars().empty(); }, 4);
}

// Pulls a row with a single number in `extraVars` and expects the boss to report it by table and
// row, then to go without pillars.
TEST_F(RiverBosses, AStoneBearRowWithoutItsThreeNumbersIsAnErrorThatNamesTheRow) {
    // A pull whose table has lost two of the stone bear's numbers.
    game.GetService().Sheets().SetRows(
        "main", "Enemy Data",
        Json::Array({Json::Object({{"id", "vodod_iver"}, {"enemyName", "Vodod Iver"}, {"healthMultiplier", "16"},
                                   {"boss", "true"}, {"extraVars", "0.06"}})}));
    DataStorage::instance->UpdateData();
    // The pull takes time, so the test waits until the table shows the short row; a boss spawned
    // earlier would read the one before it.
    game.RunUntil("the pulled row", [] {
        const auto row = SHVAsset::Main().GetFromSheet<EnemyData>("vodod_iver");
        return row && row->extraVars.size() == 1;
    });
    // Announced before the spawn, since the boss may report its row as soon as its first frames
    // run.
    game.errors.Expect("Enemy Data, row vodod_iver");
    const Ref<GolemBearController> boss =
        SpawnBoss<GolemBearController>(R"(<Object template="templates/enemies/vodod_iver" />)", 30);
    game.Run(1);
    EXPECT_TRUE(boss->Pillars().empty());
}
