/*
 * Plays whole fights through a launched Game: each test opens a stage, sets bears at measured
 * distances, acts by taps, keys and simulated time, then reads the result off the live objects.
 * The helpers share no state of their own; they look up the hero through
 * PlayerController::Instance() and objects through World, so they work only once a stage is open.
 * Distances run along x, with the bears and pickups on the higher side, which the d key walks
 * towards. Hero, weapons and talents are chosen in the saved data after the menu is reached and
 * before the stage starts. Many steps lean on what earlier ones left behind, so their order
 * matters.
 */
#include <functional>

#include "combat/movement/DodgeController.h"
#include "combat/pickups/WeaponPickup.h"
#include "combat/player/Combo.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/text/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/enemies/EnemyController.h"
#include "stages/run/GameController.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

using Journeys::AwaitScene;
using Journeys::OpenFirstStage;
using Journeys::ReachMenu;

/// A bear that stands still a few steps in front of the hero.
Ref<Unit> StillBear(Game& game, float ahead) {
    const Vec3 hero = PlayerController::Instance()->Self().Position();
    // The distance counts from where the hero stands at this moment, so calls made before and
    // after she moves give different places.
    const Ref<SceneObject> bear = Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"),
                                        hero + Vec3(ahead, 0, 0), std::nullopt, GameController::instance->scaler);
    bear->At("Model").SetLocalAngles({0, 180, 0});
    // Only the controller is switched off. The Unit stays as it was, so the bear can still be hit,
    // lose health and suffer effects.
    bear->GetComponent<EnemyController>()->SetEnabled(false);
    // One step passes before the Unit is handed out, so callers set its health or read its effects
    // on a bear that has been in the stage for a frame.
    game.Step();
    return bear->GetComponent<Unit>();
}

/// A bear that walks at the hero and swipes.
Ref<Unit> LiveBear(float ahead) {
    // The controller is left on and no step is run here, so the bear begins to act only when the
    // caller lets time pass.
    const Vec3 hero = PlayerController::Instance()->Self().Position();
    const Ref<SceneObject> bear = Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"),
                                        hero + Vec3(ahead, 0, 0), std::nullopt, GameController::instance->scaler);
    return bear->GetComponent<Unit>();
}

// Reads the position afresh at each call, so a test keeps an earlier result in a local and
// compares it with a later call.
float HeroX() {
    return PlayerController::Instance()->Self().Position().x;
}

// Gives the name of the sprite now on the hero's face. A test stores it before the first blow and
// compares names later, so it needn't know what the normal face is called.
std::string Face() {
    return PlayerController::Instance()
        ->Self()
        .At("Model/Armature/Spine1/Spine2/Head/Expression")
        .GetComponent<SpriteRenderer>()
        ->GetSprite()
        ->Name();
}

/// Drops a pickup a step ahead and walks onto it.
void WalkOnto(Game& game, const std::string& pickup) {
    // The name may hold a folder: "weapons/Dynamite Pickup" loads
    // "templates/pickups/weapons/Dynamite Pickup".
    Spawn(Assets::Load<SceneObject>("templates/pickups/" + pickup),
          PlayerController::Instance()->Self().Position() + Vec3(1.5f, 0, 0));
    game.Run(0.5);
    // Holding d for 0.6 seconds has to carry her the 1.5 units to the pickup. If walking becomes
    // slower, this is the time to lengthen.
    game.HoldKey(Key::d, 0.6);
    game.Run(0.8);
}

/// A few still bears around a point ahead of the hero.
std::vector<Ref<Unit>> Group(Game& game, float ahead) {
    std::vector<Ref<Unit>> bears;
    // The offsets are added to the place StillBear chose. With 4 ahead, the bears stand 4, 4.8 and
    // 3.8 from the hero along x, and apart in depth as well, so one narrow shot is unlikely to
    // stand in for a blast. Each bear costs a step of game time.
    for (const Vec3 offset : {Vec3(0), Vec3(0.8f, 0, 0.6f), Vec3(-0.2f, 0, -0.9f)}) {
        bears.push_back(StillBear(game, ahead));
        bears.back()->Self().SetPosition(bears.back()->Self().Position() + offset);
    }
    return bears;
}

int Hurt(const std::vector<Ref<Unit>>& bears) {
    // An empty reference counts as hurt, since a bear that was killed and removed must not lower
    // the count. It is tested first because the health of an empty reference can't be read. A bear
    // back at full health would count as unhurt.
    return static_cast<int>(std::ranges::count_if(
        bears, [](const Ref<Unit>& bear) { return !bear || bear->Health() < bear->GetMaxHealth(); }));
}

void Clear(std::vector<Ref<Unit>>& bears) {
    for (const Ref<Unit>& bear : bears) {
        // Bears that died in the fight may already be gone, so empty references are passed over.
        if (bear) bear->Self().Destroy();
    }
    // The list is emptied too, so the test can fill it again for the next weapon without counting
    // old bears.
    bears.clear();
}

/// She can still walk: a step back and one forward take her there, and leave her facing the bears.
void ExpectWalks(Game& game, const char* after) {
    // Only the step back is measured: it has to take her more than half a unit towards lower x.
    // The step forward is there for the next shot, which needs her turned to the bears again.
    const float from = HeroX();
    game.HoldKey(Key::a, 0.3);
    EXPECT_LT(HeroX(), from - 0.5f) << "she walks after " << after;
    game.HoldKey(Key::d, 0.3);
}

std::vector<std::string> Numbers() {
    std::vector<std::string> texts;
    // Collects the text of each WorldText in the world, not just those raised by a blow, so the
    // result suits a check that something is shown and not an exact count.
    for (const Ref<WorldText>& text : World::FindComponents<WorldText>()) texts.push_back(text->Text());
    return texts;
}

}  // namespace

TEST(CombatJourney, AFlareSetsABearAlightAndEveryBlowAndTickShowsItsNumber) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        game.Run(1);
        PlayerController& hero = *PlayerController::Instance();
        WeaponController& controller = *hero.weaponController;
        // The weapon is swapped while the controller is inactive: the old one is destroyed, the
        // new one is tied to the controller from both sides, and only then is the controller
        // activated again.
        controller.Deactivate();
        // The hand may be empty, so the old weapon is checked before it is destroyed.
        if (controller.weapon) controller.weapon->Self().Destroy();
        const Ref<Weapon> flare =
            PlayerController::SpawnWeapon(DataStorage::allWeaponsDict.At("hg_t3"), hero.Self().At("Model"));
        flare->weaponController = &controller;
        controller.weapon = flare;
        controller.Activate();

        const Ref<Unit> bear = StillBear(game, 3.5f);
        // The health is raised so the bear outlives up to eight shots and the burn that follows. A
        // dead bear could show neither the ticks nor their end.
        bear->SetMaxHealth(5000, true);
        const Ref<StatusEffectController> effects = bear->statusEffectController;
        ASSERT_TRUE(effects) << "bears suffer status effects";
        game.Run(0.3);
        // No single shot is relied on to light the bear. The loop stops at the first that does and
        // gives up after eight, and the assertion below then tells the two apart.
        for (int shot = 0; shot < 8 && !effects->IsAfflicted(StatusEffectType::burn); ++shot) {
            controller.Press(true);
            game.Run(0.1);
            controller.Press(false);
            // Waits a little longer than the weapon's own delay, so the next press doesn't fall
            // inside it.
            game.Run(flare->Delay() + 0.1);
        }
        ASSERT_TRUE(effects->IsAfflicted(StatusEffectType::burn)) << "a flare sets the bear alight";
        EXPECT_FALSE(Numbers().empty()) << "the blows show their numbers";
        game.ScreenshotStrip("combat/flare burns a bear", 4, 0.1, {250, 150, 700, 400});

        // The trigger has been released and is not pressed again, so health lost from here on is
        // the burn's.
        const float before = bear->Health();
        // Slightly over a second, so a tick that comes once a second falls inside the wait
        // wherever the last one fell.
        game.Run(1.05);
        EXPECT_LT(bear->Health(), before) << "the burn ticks within a second";
        // With the strip and the wait above, more than five seconds have passed since the bear was
        // seen alight, by which time the burn has to be over.
        game.Run(4);
        EXPECT_FALSE(effects->IsAfflicted(StatusEffectType::burn)) << "and ends";
    }));
}

TEST(CombatJourney, AnEffectThatKnocksAWeaponAwayTakesTheHerosAndLeavesHerLastOne) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        game.Run(1);
        PlayerController& hero = *PlayerController::Instance();
        const Ref<Unit> bear = StillBear(game, 5);
        // A text that didn't parse would fail here at value(), before any effect is applied.
        const StatusContainerData knock = StatusContainer::ParseStatusData("disableWeapon;1").value();
        ASSERT_EQ(hero.weapons.size(), 3u) << "a new hero holds the three default weapons";
        // A copy of the list, so each weapon can still be asked about after the hero has lost it.
        // A reference turns false once its object is destroyed, which is what the checks below
        // read.
        const std::vector<Ref<Weapon>> slots = hero.weapons;
        ASSERT_EQ(hero.weaponController->weapon, slots[0]);

        // The effect is given to the bear, yet the weapon that goes is the hero's.
        bear->statusEffectController->ApplyStatusEffect(knock, 0);
        game.Run(0.3);
        EXPECT_FALSE(slots[0]) << "the weapon in hand is gone, whoever suffered the effect";
        EXPECT_EQ(hero.weaponController->weapon, slots[1]);
        EXPECT_FALSE(game.CanTap("Stage HUD/Attack")) << "its slot button goes with it";
        EXPECT_TRUE(bear->statusEffectController->afflicted.empty()) << "it leaves no affliction";

        bear->statusEffectController->ApplyStatusEffect(knock, 0);
        game.Run(0.3);
        EXPECT_FALSE(slots[1]);
        EXPECT_EQ(hero.weaponController->weapon, slots[2]) << "the emptied first slot is passed over";

        // The third knock finds one weapon left and must change nothing: of three weapons, two
        // stay counted as disabled and one as active.
        bear->statusEffectController->ApplyStatusEffect(knock, 0);
        game.Run(0.3);
        EXPECT_TRUE(slots[2]) << "with no other weapon nothing is taken";
        EXPECT_EQ(hero.weaponController->weapon, slots[2]);
        EXPECT_EQ(hero.disabledWeaponCount, 2);
        EXPECT_EQ(hero.ActiveWeaponCount(), 1);
    }));
}

TEST(CombatJourney, TheHeroTakesHitsDashesThroughABearRunsDryRefillsAndFallsOnlyAfterHerSecondChance) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        PlayerController& hero = *PlayerController::Instance();
        Unit& health = *hero.unit;
        const Ref<Combo> combo = hero.GetComponent<Combo>();
        // Taken before any blow lands, as the face she has to return to.
        const std::string normalFace = Face();

        // A standing target builds up the combo first, because the blow taken further down can
        // only be seen to end a combo that exists.
        const Ref<Unit> target = StillBear(game, 1.6f);
        target->SetMaxHealth(5000, true);
        game.Hold("Stage HUD/Attack", 1.2);
        EXPECT_GT(combo->Count(), 0) << "the blade's hits count";
        // Removed so that the next bear is the only one near her.
        target->Self().Destroy();

        const Ref<Unit> brawler = LiveBear(2);
        // The bear has to walk up and swipe by itself, so the wait is for her health to drop, with
        // a limit of 15 seconds, and not for a fixed time.
        game.RunUntil("the bear's swipe", [&] { return health.Health() < health.GetMaxHealth(); }, 15);
        // A few frames for the combo, the red screen and the face to answer the blow.
        game.Step(3);
        EXPECT_EQ(combo->Count(), 0) << "a blow taken ends the combo";
        EXPECT_GT(hero.redScreen->Alpha(), 0) << "the screen flashes red";
        EXPECT_THAT(Face(), testing::HasSubstr("damaged"));
        game.ScreenshotStrip("combat/hit", 5, 0.05, {60, 180, 640, 400});
        game.Run(1.2);
        EXPECT_EQ(hero.redScreen->Alpha(), 0);
        EXPECT_EQ(Face(), normalFace) << "the wince passes";

        // The bear is stopped and set 1.4 ahead, close enough for the dash to have to pass through
        // it.
        brawler->GetComponent<EnemyController>()->SetEnabled(false);
        brawler->Self().SetPosition(hero.Self().Position() + Vec3(1.4f, 0, 0));
        game.Run(0.3);
        const float before = HeroX();
        game.Tap("Dash");
        game.ScreenshotStrip("combat/dash", 4, 0.06, {60, 180, 700, 400});
        game.Run(0.1);
        EXPECT_GT(HeroX(), brawler->Self().Position().x) << "she dashes through the bear";
        EXPECT_TRUE(hero.Controlable()) << "and is hers again at the end";
        const Ref<Image> cooldown = World::Find("Dash/CD")->GetComponent<Image>();
        EXPECT_GT(cooldown->FillAmount(), 0) << "the button shows its cooldown";
        // The fill above zero has just shown that the cooldown is running, so the tap below falls
        // inside it. Her place is kept to show that the tap moves her by no more than 0.05.
        const float after = HeroX();
        game.Tap("Dash");
        game.Run(0.4);
        EXPECT_NEAR(HeroX(), after, 0.05f) << "a second tap in the cooldown does nothing";
        // The first dash has to cover more than 2 units, which from 1.4 behind the bear leaves her
        // well beyond it.
        EXPECT_GT(after, before + 2);
        game.HoldKey(Key::a, 0.4);
        EXPECT_LT(HeroX(), after - 0.5f) << "she walks after the dash";
        brawler->Self().Destroy();

        // The same button first takes up the pistol and then, once it is in hand, fires it. This
        // tap only changes weapons.
        game.Tap("Slot 2");
        game.Run(0.3);
        const Ref<Weapon> pistol = hero.weapons[1];
        ASSERT_EQ(hero.weaponController->weapon, pistol);
        // The limit of 100 shots keeps the loop from running on for ever if the ammunition never
        // falls. Each turn waits the weapon's delay and one frame more before the next tap.
        for (int shot = 0; shot < 100 && pistol->Ammo() > 0; ++shot) {
            game.Tap("Slot 2");
            game.Run(pistol->Delay() + 1.0 / Game::framesPerSecond);
        }
        EXPECT_EQ(pistol->Ammo(), 0) << "the pistol runs dry";
        game.Screenshot("combat/pistol dry");
        EXPECT_TRUE(World::Find("Portrait Mask")->At("Portrait").GetComponent<Image>()->GetSprite())
            << "the stage's portrait shows her, not another's";
        WalkOnto(game, "Ammo");
        EXPECT_GT(pistol->Ammo(), 0) << "the ammunition box refills it";
        // She is still short of full health from the bear's swipe. If she weren't, the medkit
        // could raise nothing and the check after it would mean nothing.
        const float hurt = health.Health();
        ASSERT_LT(hurt, health.GetMaxHealth());
        WalkOnto(game, "Medkit");
        EXPECT_GT(health.Health(), hurt) << "the medkit heals";

        // A charge of 1 is a full gauge, set directly here so this part needs no pickups.
        hero.ultimateTrigger->SetSkillCharge(1);
        game.Run(0.2);
        game.PressKey(Key::u);
        game.Run(0.1);
        EXPECT_TRUE(hero.ultimateTrigger->inUltiMode) << "U fires the full ultimate";
        game.ScreenshotStrip("combat/ultimate", 6, 0.5);
        // The lambda is asked again as time runs, and the ultimate has 20 seconds to end by
        // itself.
        game.RunUntil("the ultimate's end", [&] { return !hero.ultimateTrigger->inUltiMode; }, 20);
        game.Run(0.5);
        EXPECT_TRUE(hero.Controlable()) << "her control is back when the cooking ends";
        ExpectWalks(game, "her ultimate");

        WalkOnto(game, "weapons/Dynamite Pickup");
        // Unlike the ammunition and the medkit, which work when walked onto, the weapon is taken
        // up only at a key press.
        game.PressKey(Key::e);
        game.Run(0.3);
        ASSERT_TRUE(hero.weaponController->weapon);
        EXPECT_EQ(hero.weaponController->weapon->Id(), "dynamite") << "E takes up the weapon she stands by";

        // The effect is added to the hero's container first and the data refreshed after it, so
        // that the refresh takes it in before the blow falls.
        hero.statusContainer->CombineStatusData(StatusContainer::ParseStatusData("secondChance;1").value());
        hero.statusContainer->RefreshData();
        // A blow far beyond her health, so only the second chance can explain the 1 point she is
        // left with. The same blow again finds the chance used up and defeats her.
        health.AddHealth(-10000, "bear_claw");
        game.Run(0.5);
        EXPECT_EQ(health.Health(), 1) << "the second chance leaves her standing";
        EXPECT_FALSE(game.Sees("Defeated"));
        health.AddHealth(-10000, "bear_claw");
        game.AwaitText("Defeated", 5);
        EXPECT_FALSE(hero.Controlable());
        game.Screenshot("combat/defeated");
    }));
}

TEST(CombatJourney, AChargedShotAGrenadeAndAFlareFireFromTheSlotKeysAndADashGivesTheTalentsBuff) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        ReachMenu(game);
        // The choice of hero comes first, because SelectedCharacterProgress() below is that of the
        // selected character. All of this has to be in place before the stage starts.
        CharacterSelect::SetSelectedCharacter(*DataStorage::instance->allCharacters.At("Vazad"));
        // The order of the list is the order of the slots: the keys j, k and l reach the first,
        // second and third weapon.
        DataStorage::instance->characterWeapons.At("Vazad") = {DataStorage::allWeaponsDict.At("sn_t1"),
                                                               DataStorage::allWeaponsDict.At("gr_t1"),
                                                               DataStorage::allWeaponsDict.At("hg_t3")};
        CharacterSelect::SelectedCharacterProgress().talentLevels.Add("vazad_light_step", 1);
        Journeys::StartFirstStage(game);
        PlayerController& hero = *PlayerController::Instance();
        const Ref<Weapon> rifle = hero.weapons[0];
        ASSERT_EQ(rifle->Id(), "sn_t1");
        // With no charge time there could be no release too early, and the next check would prove
        // nothing.
        ASSERT_GT(rifle->HoldToShoot(), 0);

        // Both bears stand on one line, at 4 and 5.5, so a single shot can hurt the two only by
        // going through the first.
        std::vector<Ref<Unit>> bears = {StillBear(game, 4), StillBear(game, 5.5f)};
        const int full = rifle->Ammo();
        // The hold of 0.3 seconds has to stay below the rifle's charge time for this to be an
        // early release.
        game.HoldKey(Key::j, 0.3);
        game.Run(1);
        EXPECT_EQ(rifle->Ammo(), full) << "a release before the charge is full fires nothing";
        EXPECT_EQ(Hurt(bears), 0);
        ExpectWalks(game, "an early release");

        // Key down and key up are posted separately, so the sight line can be checked while the
        // key is still held. The wait between them is the full charge and 0.2 seconds.
        Input::Post({.kind = InputEvent::Kind::keyDown, .key = Key::j});
        game.Run(rifle->HoldToShoot() + 0.2);
        EXPECT_TRUE(rifle->Line()->IsEnabled()) << "the sight line shows the full charge";
        Input::Post({.kind = InputEvent::Kind::keyUp, .key = Key::j});
        // The zoom comes and goes, so the smallest camera size over the 30 frames after the
        // release is kept, not the size at the end.
        float closest = Camera::Main()->Size();
        for (int frame = 0; frame < 30; ++frame, game.Step()) closest = std::min(closest, Camera::Main()->Size());
        EXPECT_LT(rifle->Ammo(), full) << "a full charge fires";
        EXPECT_LT(closest, 4.95f) << "with the zoom";
        EXPECT_EQ(Hurt(bears), 2) << "through both bears";
        ExpectWalks(game, "the charged shot");
        Clear(bears);

        // The first press of k only takes up the grenade; the second, below, throws it.
        game.PressKey(Key::k);
        game.Run(0.3);
        ASSERT_EQ(hero.weaponController->weapon, hero.weapons[1]) << "K takes the grenade";
        // The group is set out after the weapon change, at the hero's present place, since the
        // walks above may not have brought her back exactly.
        bears = Group(game, 4);
        game.PressKey(Key::k);
        game.ScreenshotStrip("combat/grenade", 5, 0.15, {100, 150, 800, 420});
        game.Run(1.5);
        EXPECT_EQ(Hurt(bears), 3) << "the grenade's blast reaches the group";
        ExpectWalks(game, "the grenade");
        Clear(bears);

        game.Run(0.3);
        game.PressKey(Key::l);
        game.Run(0.3);
        ASSERT_EQ(hero.weaponController->weapon, hero.weapons[2]) << "L takes the flare pistol";
        const Ref<Unit> bear = StillBear(game, 3.5f);
        bear->SetMaxHealth(5000, true);
        const Ref<StatusEffectController> effects = bear->statusEffectController;
        // The first press of l took up the pistol, so each press here fires. At most ten shots are
        // allowed for one to light the bear.
        for (int shot = 0; shot < 10 && !effects->IsAfflicted(StatusEffectType::burn); ++shot) {
            game.PressKey(Key::l);
            game.Run(hero.weapons[2]->Delay() + 0.1);
        }
        ASSERT_TRUE(effects->IsAfflicted(StatusEffectType::burn)) << "the flare sets the bear alight";
        // Health is noted before each wait, so the three values stand at 0, 1 and 2 seconds. Each
        // has to be lower than the one before; a single tick would fail the second comparison.
        std::vector<float> healths;
        for (int second = 0; second < 3; ++second) {
            healths.push_back(bear->Health());
            game.Run(1);
        }
        EXPECT_GT(healths[0], healths[1]) << "the burn ticks each second";
        EXPECT_GT(healths[1], healths[2]);
        ExpectWalks(game, "the flare");
        bear->Self().Destroy();

        const Ref<StatusEffectController> own = hero.GetComponent<StatusEffectController>();
        // Checked before the dash, so the effect found after it can only have come since.
        EXPECT_FALSE(own->IsAfflicted(StatusEffectType::speed));
        game.PressKey(Key::space);
        game.Run(0.35);
        EXPECT_TRUE(own->IsAfflicted(StatusEffectType::speed)) << "the light step talent hastens her after a dash";
        game.ScreenshotStrip("combat/dash buff", 4, 0.1, {60, 180, 700, 400});
        game.Screenshot("combat/hastened");
        ExpectWalks(game, "the dash");
    }));
}

namespace {

/// Each hero's ultimate, what of it stands in the stage while it runs, how long to watch it, and what the player
/// does meanwhile.
struct UltimateCase {
    // The key of the hero in the character list; its lower-case form names the screenshots.
    std::string hero;
    // Asked over and over in two waits, first until it is true and then until it is false. It must
    // therefore name something that goes away again when the ultimate is over.
    std::function<bool()> showing;
    // Pictures are taken 0.4 seconds apart, so 6 frames watch for about 2.4 seconds and 10 for
    // about 4.
    int frames = 6;
    // The path of a button held down while the pictures are taken, or empty when the player does
    // nothing.
    std::string hold;
};

UltimateTrigger& Ultimate() {
    return *PlayerController::Instance()->GetComponent<UltimateTrigger>();
}

bool Shows(const std::string& path) {
    // An object that isn't found counts as not shown, and so does one whose parent is hidden, so
    // the path may be asked about before the object exists.
    const Ref<SceneObject> object = World::Find(path);
    return object && object->IsActiveInHierarchy();
}

/// The shown weapon button under the middle of the ammunition count, or "" when it lies on none.
std::string AmmoButton() {
    const Rect count = World::Find("Ammo Text")->GetComponent<RectTransform>()->ScreenRect();
    // The buttons are tried in this order and the first match wins. The group before the slash is
    // cut off the answer, so "Weapon Slots/Slot 2" comes back as "Slot 2".
    for (const char* button : {"Weapon Slots/Attack", "Weapon Slots/Slot 2", "Weapon Slots/Slot 3",
                               "Combat Controls/Single Weapon"}) {
        const Ref<SceneObject> object = World::Find(std::string("Stage HUD/Controls/") + button);
        // Hidden buttons are skipped, because one may keep its place on the screen under the
        // button that has replaced it.
        if (object && object->IsActiveInHierarchy() &&
            object->GetComponent<RectTransform>()->ScreenRect().Contains(count.Center()))
            return std::string(button).substr(std::string(button).find('/') + 1);
    }
    return "";
}

/// Lays spark jars at the hero's feet until her gauge is full.
void FillGauge(Game& game) {
    const Ref<SceneObject> jar = Assets::Load<SceneObject>("templates/pickups/Charge");
    for (int spark = 0; spark < 5; ++spark) {
        // The jar lies within her reach, so she fills the gauge without walking and her distance
        // to the bears is not changed by her.
        Spawn(jar, PlayerController::Instance()->Self().Position() + Vec3(0.3f, 0.5f, 0), std::nullopt);
        game.Run(0.25);
    }
    // Waits for the charge itself, which may still be rising after the last jar.
    game.RunUntil("a full gauge", [] { return Ultimate().SkillCharge() >= 1; }, 5);
}

void PlayUltimate(Game& game, const UltimateCase& ultimate) {
    ReachMenu(game);
    CharacterSelect::SetSelectedCharacter(*DataStorage::instance->allCharacters.At(ultimate.hero));
    Journeys::StartFirstStage(game);
    game.Run(1);
    const std::string hero = Text::ToLower(ultimate.hero);
    // A quest that isn't in the save yet reads as a default value, so the count can be taken
    // before the first use and compared with one more after it.
    const auto skillQuest = [] { return DataStorage::currentData->saveQuests.ValueOr("daily_skill").p; };
    const float questBefore = skillQuest();
    const std::string button = "Stage HUD/Controls/Combat Controls/Ultimate Dock/Ultimate";
    // Live bears, so that a stun has something to stop and something to give back.
    const std::vector<Ref<Unit>> bears = {LiveBear(5), LiveBear(6.5f)};

    EXPECT_FALSE(game.CanTap(button)) << "no button before a full gauge";
    FillGauge(game);
    game.ExpectTidyText();
    game.Screenshot("combat/ultimate " + hero + " ready");
    game.Tap(button);
    // Checked straight after the tap, before more time is run: the freeze, the cut-in, the emptied
    // gauge and the quest all have to come with the press.
    EXPECT_EQ(Time::Scale(), 0) << "the stage freezes for the cut-in";
    EXPECT_TRUE(Shows("Stage HUD/Cut In"));
    EXPECT_FLOAT_EQ(Ultimate().SkillCharge(), 0);
    EXPECT_EQ(skillQuest(), questBefore + 1) << "the skill quest rises in the save";
    // Time is run while the scale is 0. The cut-in has to go on regardless, or the wait below for
    // the scale to return to 1 would never end in time.
    game.Run(0.3);
    game.ExpectTidyText();
    game.ScreenshotStrip("combat/ultimate " + hero + " cut-in", 3, 0.2);
    game.RunUntil("the end of the cut-in", [] { return Time::Scale() == 1; }, 2);
    EXPECT_FALSE(Shows("Stage HUD/Cut In"));
    if (ultimate.hero == "Vazad") {
        game.Run(0.1);
        for (const Ref<Unit>& bear : bears) {
            EXPECT_FALSE(bear->GetComponent<EnemyController>()->IsEnabled()) << "the box stuns every bear";
            EXPECT_TRUE(bear->Self().At("Question Mark").IsActiveInHierarchy());
        }
    }

    game.RunUntil("the ultimate on the field", ultimate.showing, 4);
    // The button is held only while the strip is taken and let go before the end is awaited.
    if (!ultimate.hold.empty()) game.Press(ultimate.hold);
    game.ScreenshotStrip("combat/ultimate " + hero, ultimate.frames, 0.4, {140, 150, 1000, 470});
    if (!ultimate.hold.empty()) game.Release();
    game.RunUntil("the ultimate's end", [] { return !Ultimate().inUltiMode; }, 30);
    // The mode may end before the last of its objects has left, so the two are waited for
    // separately.
    game.RunUntil("all of it gone", [&] { return !ultimate.showing(); }, 30);

    for (const Ref<Unit>& bear : bears) {
        // Bears killed by the ultimate are left out; only those still alive can show that a stun
        // wears off.
        if (!bear || bear->Health() <= 0) continue;
        EXPECT_TRUE(bear->GetComponent<EnemyController>()->IsEnabled()) << "a stun wears off";
        EXPECT_FALSE(bear->Self().At("Question Mark").IsActive());
    }
    const PlayerController& player = *PlayerController::Instance();
    EXPECT_TRUE(player.Controlable()) << "control is back";
    EXPECT_TRUE(Shows("Stage HUD/Controls/Weapon Slots/Attack")) << "and so are the slot buttons";
    EXPECT_FALSE(Shows("Stage HUD/Controls/Combat Controls/Single Weapon"));
    // Stops here when the hand is empty, since the next line reads the weapon.
    ASSERT_TRUE(player.weaponController->weapon);
    EXPECT_TRUE(player.weaponController->weapon->Self().IsActiveInHierarchy()) << "a weapon is in hand";
    game.Screenshot("combat/ultimate " + hero + " over");
}

}  // namespace

TEST(CombatJourney, EachHerosUltimateFreezesTheStageForHerCutInThenPlaysAndEnds) {
    // Fields left out of a row keep their defaults: 6 frames and nothing held. The first row
    // accepts the pot in either of two places, so it counts as showing through the change from one
    // to the other.
    const std::vector<UltimateCase> cases = {
        {"Vovev", [] { return Shows("Player/Model/pot") || World::Find("pot(Clone)"); }, 10},
        {"Zod", [] { return Shows("Stage HUD/Controls/Combat Controls/Single Weapon"); }, 6,
         "Stage HUD/Controls/Combat Controls/Single Weapon"},
        {"Vuvoru", [] { return bool(World::Find("Vuvoru Figure(Clone)")); }},
        {"Rado", [] { return Shows("Player/Rado Aura"); }},
        {"Vazad", [] { return Shows("Player/Box Rail/Vazad Box"); }},
    };
    for (const UltimateCase& ultimate : cases) {
        SCOPED_TRACE(ultimate.hero);
        // Declared inside the loop, so each hero starts from an install of their own and the last
        // one's is gone before the next begins.
        Install install;
        // An expectation and not an assertion, so one hero's failure doesn't keep the others from
        // being played. The trace above tells whose it was.
        EXPECT_TRUE(install.Launch([&](Game& game) { PlayUltimate(game, ultimate); }));
    }
}

TEST(CombatJourney, AWeaponPickedUpTakesTheSlotsPlaceFiresWhileHeldAndGivesThemBackWhenDry) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        ReachMenu(game);
        // The null leaves the first slot empty, so the pistol in the second is the weapon she
        // starts with and the one she has to return to.
        DataStorage::instance->characterWeapons.At("Vovev") = {nullptr, DataStorage::allWeaponsDict.At("hg_t1"),
                                                               DataStorage::allWeaponsDict.At("ar_t1")};
        Journeys::StartFirstStage(game);
        PlayerController& hero = *PlayerController::Instance();
        ASSERT_FALSE(hero.weapons[0]) << "the first slot is empty";
        EXPECT_EQ(AmmoButton(), "Slot 2") << "the count sits on the button of the pistol in hand";
        const std::string single = "Stage HUD/Controls/Combat Controls/Single Weapon";
        const std::string pickupButton = "Stage HUD/Controls/Combat Controls/Pickup";

        const Ref<SceneObject> lying = Spawn(Assets::Load<SceneObject>("templates/pickups/weapons/Dynamite Pickup"),
                                             hero.Self().Position() + Vec3(2.5f, 0, 0));
        const Ref<WeaponPickup> pickup = lying->GetComponent<WeaponPickup>();
        // Set before the pickup is taken. The weapon in hand has to carry the same 5, and so few
        // run out quickly.
        pickup->ammo = 5;
        game.Run(0.5);
        EXPECT_FALSE(game.CanTap(pickupButton)) << "out of reach, no button";
        // The condition itself walks her on for 0.1 seconds each time it is asked, so she stops at
        // about the first place where the button appears.
        game.RunUntil("the pickup in reach", [&] {
            game.HoldKey(Key::d, 0.1);
            return game.CanTap(pickupButton);
        });
        game.ExpectTidyText();
        game.Screenshot("combat/weapon pickup in reach");
        game.Tap(pickupButton);
        game.Run(0.3);
        EXPECT_FALSE(lying) << "the weapon leaves the field";
        EXPECT_FALSE(game.CanTap(pickupButton));
        EXPECT_TRUE(game.CanTap(single)) << "one button for it";
        EXPECT_FALSE(Shows("Stage HUD/Controls/Weapon Slots")) << "in place of the slots";
        const Ref<Weapon> dynamite = hero.weaponController->weapon;
        ASSERT_EQ(dynamite->Id(), "dynamite");
        EXPECT_EQ(dynamite->Ammo(), 5);
        EXPECT_EQ(AmmoButton(), "Single Weapon") << "and on the lent weapon's while it is lent";
        game.Screenshot("combat/weapon picked up");

        game.Press(single);
        game.ScreenshotStrip("combat/dynamite thrown", 4, 0.2, {140, 150, 1000, 470});
        game.Release();
        // Counted after the release. A second later the number has to be the same, which shows
        // that letting go ended the throwing.
        const int left = dynamite->Ammo();
        EXPECT_LT(left, 5) << "it throws while held";
        game.Run(1);
        EXPECT_EQ(dynamite->Ammo(), left) << "and stops on release";
        game.HoldKey(Key::j, 0.6);
        EXPECT_LT(dynamite->Ammo(), left) << "the first slot's key holds it as a finger does";
        EXPECT_FALSE(hero.weaponController->IsPressed());

        game.Press(single);
        // The weapon object stays in hand at zero, so its count can still be read. The slots are
        // looked for only after one more tap on the dry weapon.
        game.RunUntil("the last stick thrown", [&] { return dynamite->Ammo() == 0; }, 5);
        game.Release();
        game.Run(0.5);
        game.Tap(single);
        game.Run(0.3);
        EXPECT_TRUE(Shows("Stage HUD/Controls/Weapon Slots")) << "a dry weapon gives the slots back";
        EXPECT_FALSE(Shows(single));
        const Ref<Weapon> pistol = hero.weaponController->weapon;
        ASSERT_TRUE(pistol);
        // The first slot is empty, so the first one that holds a weapon is at index 1.
        EXPECT_EQ(pistol, hero.weapons[1]) << "in the first slot that holds a weapon";
        EXPECT_TRUE(pistol->Self().IsActiveInHierarchy());
        EXPECT_EQ(AmmoButton(), "Slot 2") << "back on the pistol's";
        game.Screenshot("combat/weapon pickup over");

        // She does nothing for 12 seconds, and the count, the press and the weapon in hand all
        // have to stay as they are.
        const int rounds = pistol->Ammo();
        game.Run(12);
        EXPECT_EQ(pistol->Ammo(), rounds) << "nothing fires by itself when the pickup's time is up";
        EXPECT_FALSE(hero.weaponController->IsPressed());
        EXPECT_EQ(hero.weaponController->weapon, pistol);
        game.Tap("Stage HUD/Slot 3");
        game.Run(0.3);
        ASSERT_EQ(hero.weaponController->weapon, hero.weapons[2]);
        EXPECT_EQ(AmmoButton(), "Slot 3") << "the rifle's count moves to the rifle's button";
        game.ExpectTidyText();
        game.Screenshot("combat/rifle after pickup");
    }));
}
