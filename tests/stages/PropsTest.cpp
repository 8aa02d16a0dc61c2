/*
 * Checks the props that stages are dressed with: objects set along a path, enemy dens, edge
 * hazards, the ruin gate, templates placed by reference, festival scenery and warning circles. A
 * test first opens a stage, with a row it may have altered, then builds a prop by hand or looks
 * one up in the scene. Props made through Make get their fields after they are added; the two that
 * need their fields on waking are added to an inactive holder that is switched on last.
 */
#include "app/navigation/LoadingScreen.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "stages/StageFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "stages/enemies/DecalWarning.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/props/Chapter3Special.h"
#include "stages/props/HalloweenGameplay.h"
#include "stages/props/HazardSpawner.h"
#include "stages/props/PlaceObjectsAlongLine.h"
#include "stages/props/RandomSpawn.h"
#include "stages/props/SpawnTemplateFromRef.h"
#include "stages/run/GameController.h"
#include "stages/run/MapController.h"

namespace {

class Props : public StageFixture {
protected:
    template <class T>
    static Ref<T> Make(const char* name, Vec3 at = {}) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetPosition(at);
        return object->AddComponent<T>();
    }

    static Ref<SceneObject> Point(Vec3 at, Vec3 angles = {}) {
        const Ref<SceneObject> point = SceneObject::Create("Point");
        point->SetPosition(at);
        point->SetAngles(angles);
        return point;
    }

    static Ref<HazardSpawner> QuarryHazards() {
        return World::Find("Maps/Quarry/Hazards")->GetComponent<HazardSpawner>();
    }
};

}  // namespace

TEST_F(Props, ObjectsStandEvenlyAlongThePathTheLastAtItsEnd) {
    Open(Row(5));
    const Ref<PlaceObjectsAlongLine> line = Make<PlaceObjectsAlongLine>("Line");
    // Two points make one stretch and take one curve. It is sampled in 10 steps, which with the
    // starting point gives 11 samples.
    line->curvePoints = {Point({0, 0, 0}), Point({10, 0, 0})};
    line->curves = {Curve{{{0, 0}}}};
    EXPECT_EQ(line->SamplePath().size(), 11u);
    EXPECT_TRUE(line->Place().empty());
    const Ref<SceneObject> stake = SceneObject::Create("Stake");
    // Four objects over a length of 10 stand 2.5 apart, at 2.5, 5, 7.5 and 10: the start stays
    // empty and the last stands on the end.
    line->objectsToPlace = {stake, stake, stake, stake};
    std::vector<float> xs;
    for (const Ref<SceneObject>& placed : line->Place()) xs.push_back(placed->Position().x);
    ASSERT_EQ(xs.size(), 4u);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 2.5f * static_cast<float>(i + 1), 0.01f) << i;

    // Bent out along the points' directions, neighbouring stretches share their joint.
    line->curvePoints = {Point({0, 0, 0}, {0, 90, 0}), Point({10, 0, 0}), Point({20, 0, 0}, {0, -90, 0})};
    line->curves = {Curve{{{0, 2}}}, Curve{{{0, 2}}}};
    const std::vector<Vec3> path = line->SamplePath();
    // Two stretches of 11 samples share the one in the middle, 11 + 11 - 1 = 21, so index 10 is
    // the joint at x 10 and index 5 lies halfway along the first bend.
    ASSERT_EQ(path.size(), 21u);
    EXPECT_NEAR(path[10].x, 10, 1e-4f);
    EXPECT_GT(std::abs(path[5].z), 0.1f);
}

TEST_F(Props, ADenLetsOutItsSecondKindAboutOneTimeInTenUntilTheRunEnds) {
    Open(Row(5));
    const Ref<RandomSpawn> den = Make<RandomSpawn>("Den", {40, 0, 0});
    den->width = 6;
    den->height = 0;
    den->enemy = {Assets::Load<EnemyEntity>("templates/enemies/brown_bear"),
                  Assets::Load<EnemyEntity>("templates/enemies/rifle_bear")};
    int second = 0;
    // One in ten of 400 draws is about 40. The bounds accept 21 to 65, wide enough for chance, yet
    // narrow enough to tell this from an even split between the two kinds.
    constexpr int draws = 400;
    for (int i = 0; i < draws; ++i) {
        const Ref<SceneObject> bear = den->SpawnOne();
        EXPECT_LE(std::abs(bear->Position().x - 40), 3.f);
        if (bear->GetComponent<EnemyEntity>()->enemyData.id == "rifle_bear") ++second;
        // Cleared at once, so that the 400 drawn bears do not stand in the count taken below.
        bear->DestroyNow();
    }
    EXPECT_GT(second, draws / 20);
    EXPECT_LT(second, draws / 6);

    const size_t before = World::FindComponents<EnemyEntity>().size();
    game.Run(3.1);
    EXPECT_EQ(World::FindComponents<EnemyEntity>().size(), before + 1);
    StageSpawner::instance->Win();
    game.Run(6.2);
    EXPECT_EQ(World::FindComponents<EnemyEntity>().size(), before + 1);
}

TEST_F(Props, ADenLetsOutNoMoreOnceTheHeroHasFallenEvenHalfwayThroughItsWait) {
    Open(Row(5));
    const Ref<RandomSpawn> den = Make<RandomSpawn>("Den", {40, 0, 0});
    den->width = 6;
    den->enemy = {Assets::Load<EnemyEntity>("templates/enemies/brown_bear")};
    const size_t before = World::FindComponents<EnemyEntity>().size();
    // Together with the 1.7 seconds below this makes 3.2, longer than the 3.1 in which the den of
    // the test above lets out a bear. The fall thus lies inside a wait that would otherwise have
    // ended in a spawn.
    game.Run(1.5);
    PlayerController::Instance()->GetComponent<Unit>()->AddHealth(-1e9f, "test");
    game.Run(1.7);
    EXPECT_EQ(World::FindComponents<EnemyEntity>().size(), before) << "the wait under way when she fell";
    game.Run(6.2);
    EXPECT_EQ(World::FindComponents<EnemyEntity>().size(), before);
}

TEST_F(Props, AHazardIsMarkedOnItsEdgeAndArrivesWhenTheMarkGoes) {
    StageData row = Row(5);
    row.id = "DST-1";
    Open(row);
    const Ref<HazardSpawner> hazards = QuarryHazards();
    ASSERT_TRUE(hazards);
    ASSERT_EQ(hazards->hazards.size(), 2u);
    const Ref<Projectile> fromRight = hazards->hazards[1];
    ASSERT_GT(fromRight->Self().Position().x, 0);
    // With only this one left in the list, SpawnHazard has no choice, and the edge to check is
    // known to be the right one.
    hazards->hazards = {fromRight};
    hazards->SpawnHazard();
    game.Step();
    const Ref<SceneObject> mark = World::Find("Hazard Warning(Clone)");
    ASSERT_TRUE(mark);
    const Ref<RectTransform> placed = mark->GetComponent<RectTransform>();
    const Ref<RectTransform> model = hazards->warning->GetComponent<RectTransform>();
    // An anchor of (1, 0.5) is the middle of the right edge. The offset of the model is negated
    // with it, so that a mark set 50 in from the left would sit at -50 from the right.
    EXPECT_EQ(placed->GetAnchors().min, Vec2(1, 0.5f));
    EXPECT_FLOAT_EQ(placed->AnchoredPosition().x, -model->AnchoredPosition().x);
    // Marked before the run ends, it comes all the same.
    StageSpawner::instance->Win();
    // The two runs enclose the lead: nothing 0.1 seconds short of it, the boulder there and the
    // mark gone 0.1 seconds past it.
    game.Run(HazardSpawner::warningLead - 0.1f);
    EXPECT_FALSE(World::Find("Rolling Boulder(Clone)"));
    game.Run(0.2);
    const Ref<SceneObject> boulder = World::Find("Rolling Boulder(Clone)");
    ASSERT_TRUE(boulder);
    EXPECT_FALSE(World::Find("Hazard Warning(Clone)"));
    EXPECT_NEAR(boulder->Position().x, PlayerController::Instance()->Self().Position().x + 30, 2);
    EXPECT_FLOAT_EQ(boulder->GetComponent<Projectile>()->damage, 3 * row.baseDamage);
    // Once the run is over, no more come.
    game.Run(2 * hazards->baseDelay + 1);
    EXPECT_FALSE(World::Find("Hazard Warning(Clone)"));
}

TEST_F(Props, OnlyTheRuinMapReachesFurtherToItsGate) {
    for (const auto& [map, shows] : {std::pair{"3-15", true}, {"3-14", false}}) {
        StageData row = Row(5);
        row.mapId = map;
        Open(row);
        // The stage scene's gate waits on the field's right edge.
        const Ref<SceneObject> edge = World::Find("Field/Right");
        const Ref<SceneObject> gate = edge->Find("Ruin Gate");
        ASSERT_TRUE(gate);
        EXPECT_FALSE(gate->IsActive());
        ASSERT_EQ(StageSpawner::instance->CurrentSegment(), 0);
        // Read before NextSegment, which may move the field's edge. Map 3-15 must then reach
        // `gateReach` further than this, and 3-14 must end exactly here.
        const float right = StageSpawner::GetBoundaries().max.x;
        StageSpawner::instance->NextSegment();
        EXPECT_EQ(gate->IsActive(), shows) << map;
        EXPECT_FLOAT_EQ(StageSpawner::GetBoundaries().max.x, right + (shows ? Chapter3Special::gateReach : 0)) << map;
        if (shows) EXPECT_NE(gate->Parent(), edge) << "it stays where it stood when the edge moves on";
    }
}

TEST_F(Props, ATemplatePlacedByReferenceHoldsTheLoadingScreenUntilItIsThere) {
    Open(Row(5));
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    // Switched off before the component is added, so that its fields are filled in when it wakes
    // and starts to load.
    holder->SetActive(false);
    const Ref<SpawnTemplateFromRef> place = holder->AddComponent<SpawnTemplateFromRef>();
    place->referenceTemplate = {"templates/scenery/props/Blueprint Cart"};
    place->isScale = true;
    place->scaleOverride = {2, 2, 2};
    int loaded = 0;
    place->onLoaded.Subscribe(holder, [&] { ++loaded; });
    // Other loads may be pending, so the test compares with this count instead of zero. Switching
    // the holder on must add one before any frame runs, and two frames later it must be released.
    const int waiting = LoadingScreen::PendingLoads();
    holder->SetActive(true);
    EXPECT_EQ(LoadingScreen::PendingLoads(), waiting + 1);
    game.Step(2);
    EXPECT_EQ(LoadingScreen::PendingLoads(), waiting);
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(place->Spawned());
    EXPECT_EQ(place->Spawned()->Parent(), holder);
    EXPECT_EQ(place->Spawned()->LocalScale(), Vec3(2));
}

TEST_F(Props, TheFestivalDressesEveryStageButTheTutorials) {
    for (const auto& [id, festive] : {std::pair{"Tutorial 1", false}, {"9-1", true}}) {
        StageData row = Row(5);
        row.id = id;
        Open(row);
        const Ref<SceneObject> holder = SceneObject::Create("Festival");
        holder->SetActive(false);
        const Ref<HalloweenGameplay> festival = holder->AddComponent<HalloweenGameplay>();
        festival->halloweenMap = SceneObject::Create("Pumpkin Patch");
        festival->normalMap = SceneObject::Create("Forest Trail");
        festival->halloweenClip = Assets::Load<AudioClip>("music/lanterns");
        festival->normalClip = Assets::Load<AudioClip>("music/chapter1");
        festival->bgm = SceneObject::Create("Music")->AddComponent<AudioSource>();
        holder->SetActive(true);
        game.Step();
        EXPECT_EQ(festival->halloweenMap->IsActive(), festive) << id;
        EXPECT_EQ(festival->normalMap->IsActive(), !festive) << id;
        EXPECT_EQ(festival->bgm->Clip(), festive ? festival->halloweenClip : festival->normalClip) << id;
        EXPECT_TRUE(festival->bgm->IsPlaying()) << id;
    }
}

TEST_F(Props, AWarningCircleScaledByABlastsRadiusCoversThatBlast) {
    Open(Row(5));
    // Two radii show that the circle really scales: 1 must give a width of 2 and 2.5 a width of 5,
    // within a twentieth of the radius.
    for (const float radius : {1.0f, 2.5f}) {
        const Ref<SceneObject> warn = DecalWarning::CircleWarn({3, 0, 0}, 0, Vec3(radius));
        const Ref<SpriteRenderer> circle = warn->GetComponentInChildren<SpriteRenderer>();
        ASSERT_TRUE(circle);
        const Rect bounds = circle->Bounds();
        EXPECT_NEAR(bounds.Size().x, 2 * radius, 0.05f * radius) << radius;
        warn->Destroy();
    }
}
