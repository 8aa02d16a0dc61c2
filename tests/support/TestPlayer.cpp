#include "support/TestPlayer.h"

#include <algorithm>
#include <charconv>

#include "combat/pickups/WeaponPickup.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "stages/enemies/AllyController.h"
#include "stages/run/GameController.h"
#include "support/Game.h"
#include "support/ScreenReader.h"

namespace {

constexpr double thinkingTime = 0.15;
constexpr float stickPush = 60;
constexpr float tooClose = 110;
constexpr float rowTolerance = 40;
/// What it breaks first may stand beside something that takes its shots, so it lines up with it closely.
constexpr float markRowTolerance = 14;
constexpr float hurt = 0.35f;
constexpr int fingerOnStick = 0;
constexpr int fingerOnTrigger = 1;
/// Of the ground, in units a look: less is standing still.
constexpr float progress = 0.05f;
constexpr int stuckThinks = 5;
/// Held up this many looks, about six seconds, it turns back.
constexpr int turnThinks = 40;
/// How far beyond a mark's edge she wants to be, in units of the field.
constexpr float markMargin = 0.8f;
/// How far past the screen's edge, in pixels, a bear's feet may stand while its body is still in view.
constexpr float bodyShows = 70;
/// Near enough to a captive, in pixels, to free her: in depth a unit is fewer pixels than across.
constexpr float besideCaptive = 24;
const char* const ultimateButton = "Stage HUD/Ultimate";
const char* const dashButton = "Stage HUD/Dash";
const char* const pickupButton = "Combat Controls/Pickup";
const char* const singleWeapon = "Stage HUD/Single Weapon";
const char* const slotNames[] = {"Stage HUD/Attack", "Stage HUD/Slot 2", "Stage HUD/Slot 3"};

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

/// Reads "12/40" as 0.3.
float Share(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return 1;
    const std::optional<int> now = Number(std::string_view(text).substr(0, slash));
    const std::optional<int> full = Number(std::string_view(text).substr(slash + 1));
    return now && full && *full > 0 ? static_cast<float>(*now) / static_cast<float>(*full) : 1;
}

std::string LabelText(const char* name) {
    const Ref<SceneObject> found = World::Find(name);
    const Ref<Label> label = found ? found->GetComponent<Label>() : nullptr;
    return label && found->IsActiveInHierarchy() ? label->Text() : "";
}

}  // namespace

TestPlayer::~TestPlayer() {
    try {
        LetGo();
    } catch (...) {
        // The stage may be gone already.
    }
}

void TestPlayer::PlayUntil(const std::string& what, const std::function<bool()>& done, double limit) {
    double played = 0;
    while (!done()) {
        if (played > limit) {
            LetGo();
            throw std::runtime_error(fmt::format("Played {:.0f} s in vain for {}", limit, what));
        }
        Act();
        played += thinkingTime;
    }
    LetGo();
}

TestPlayer::Sight TestPlayer::Look() const {
    Sight sight;
    const Ref<Camera> camera = Camera::Main();
    const Vec2 screen = Screen::Size();
    const auto onScreen = [&](Vec3 world, Vec2& at, float margin) {
        const Vec3 point = camera->WorldToScreen(world);
        at = Vec2(point);
        return point.z > 0 && at.x >= -margin && at.y >= -margin && at.x <= screen.x + margin &&
               at.y <= screen.y + margin;
    };
    if (const Ref<PlayerController> hero = PlayerController::Instance()) {
        onScreen(hero->Self().Position(), sight.hero, 0);
        sight.ground = hero->Self().Position().x;
    }
    for (const Ref<Unit>& bear : GameController::Units(Alliance::enemy)) {
        Vec2 at;
        // A bear whose feet are just past the screen's edge still shows its body.
        if (!bear || bear->Health() <= 0 || !bear->Self().IsActiveInHierarchy() ||
            !onScreen(bear->Self().Position(), at, bodyShows))
            continue;
        sight.bears.push_back(at);
        const Ref<SceneObject> caption = bear->Self().Find("Health Bar/Level Text");
        const Ref<Label> level = caption ? caption->GetComponent<Label>() : nullptr;
        if (level && caption->IsActiveInHierarchy() && !level->Text().empty()) sight.quarry = at;
    }
    for (const Ref<Unit>& friendly : GameController::Units(Alliance::player)) {
        const Ref<AllyController> ally = friendly ? friendly->GetComponent<AllyController>() : nullptr;
        Vec2 at;
        if (ally && ally->rescue && friendly->Health() > 0 && onScreen(friendly->Self().Position(), at, 0))
            sight.captives.push_back(at);
    }
    if (takeWeapons) {
        for (const Ref<WeaponPickup>& lying : World::FindComponents<WeaponPickup>()) {
            Vec2 at;
            if (lying && onScreen(lying->Self().Position(), at, 0)) sight.weapons.push_back(at);
        }
    }
    if (breakFirst) {
        for (const Vec3 point : breakFirst()) {
            Vec2 at;
            if (onScreen(point, at, bodyShows)) sight.marks.push_back(at);
        }
    }
    if (dodgeMarks && PlayerController::Instance()) {
        const Vec3 hero = PlayerController::Instance()->Self().Position();
        if (const std::optional<Vec3> out = WayOutOfMarks(hero)) {
            const Vec3 to = camera->WorldToScreen(hero + *out);
            sight.wayOut = Vec2(to) - sight.hero;
        }
    }
    sight.health = Share(LabelText("Health Text"));
    // "12/40"; a weapon without a magazine reads "0/0".
    const std::string ammo = LabelText("Ammo Text");
    const size_t slash = ammo.find('/');
    const std::optional<int> full = slash == std::string::npos ? std::nullopt : Number(ammo.substr(slash + 1));
    if (full && *full > 0) sight.ammoLeft = Number(ammo.substr(0, slash));
    return sight;
}

std::optional<Vec3> TestPlayer::WayOutOfMarks(Vec3 hero) {
    for (const Ref<SpriteRenderer>& decal : World::FindComponents<SpriteRenderer>()) {
        const Ref<SceneObject> mark = decal ? decal->Self().Parent() : nullptr;
        if (!mark) continue;
        const Vec3 scale = mark->LocalScale();
        const Vec3 from = hero - mark->Position();
        if (mark->Name() == "Circle Warn") {
            const Vec3 flat(from.x, 0, from.z);
            if (glm::length(flat) > scale.x + markMargin) continue;
            return glm::length(flat) > 1e-3f ? glm::normalize(flat) : Vec3(0, 0, 1);
        }
        if (mark->Name() == "Square Warn") {
            // Along the strip is its length, across it in depth its width: out is straight across.
            const Vec3 local = glm::inverse(mark->Rotation()) * from;
            if (std::abs(local.x) > scale.x / 2 || std::abs(local.z) > scale.z / 2 + markMargin) continue;
            return mark->Rotation() * Vec3(0, 0, local.z >= 0 ? 1.f : -1.f);
        }
    }
    return std::nullopt;
}

void TestPlayer::Act() {
    const Sight sight = Look();
    ChooseSlot(sight);
    if (useUltimate && (!ultimateNow || ultimateNow()) && game.CanTap(ultimateButton)) {
        Trigger(false);
        game.Tap(ultimateButton);
    }
    const std::vector<Vec2>& foes = sight.marks.empty() ? sight.bears : sight.marks;
    if (takeWeapons && game.CanTap(pickupButton)) {
        Trigger(false);
        // Lifting the trigger finger takes a moment, in which she may have stepped away from it.
        if (game.CanTap(pickupButton)) game.Tap(pickupButton);
    } else if (!sight.weapons.empty() && sight.health >= hurt && !sight.wayOut) {
        // A weapon lying in the field is worth a detour, shooting on the way.
        const Vec2 nearest = *std::ranges::min_element(sight.weapons, {},
                                                       [&](Vec2 weapon) { return glm::distance(weapon, sight.hero); });
        Steer(nearest - sight.hero);
        Trigger(!foes.empty());
    } else if (sight.wayOut && glm::length(*sight.wayOut) > 0) {
        Steer(*sight.wayOut);
        Trigger(!foes.empty());
    } else if (foes.empty() && freeCaptives && !sight.captives.empty()) {
        Free(sight);
    } else if (foes.empty()) {
        Explore(sight);
    } else {
        stuck = 0;
        // Once it has found something to fight, the way on is to the right again.
        heading = 1;
        const Vec2 nearest =
            *std::ranges::min_element(foes, {}, [&](Vec2 bear) { return glm::distance(bear, sight.hero); });
        // Unless she is hurt, she goes after the quarry and shoots her way through whatever stands between.
        const bool nearInReach = glm::distance(nearest, sight.hero) <= reach;
        const Vec2 to = (sight.quarry && sight.health >= hurt ? *sight.quarry : nearest) - sight.hero;
        const float distance = glm::length(to);
        // Backing away only helps while she can: pressed against the field's edge she turns and fights.
        const bool pinned = backingAway && std::abs(sight.ground - backedFrom) < progress;
        // From what she breaks first she backs well away, so that she can turn and shoot a while before it comes
        // near again.
        const float keep = sight.marks.empty() ? comfort : std::max(comfort, markComfort * (backingAway ? 2.f : 1.f));
        backingAway = false;
        if (pinned && distance < tooClose && game.CanTap(dashButton)) {
            // Pressed against the field's edge with a bear upon her, she dashes past it into the open.
            Steer({to.x > 0 ? 1.f : -1.f, 0});
            // Turning took a frame, in which the run may have ended over the button.
            if (game.CanTap(dashButton)) game.Tap(dashButton);
        } else if (!pinned && distance < keep) {
            // Shots fly across: she keeps her distance along the field and comes into the bear's row meanwhile.
            backingAway = true;
            backedFrom = sight.ground;
            Steer({-to.x, to.y});
        } else if (!pinned && distance < tooClose && sight.health < hurt) {
            backingAway = true;
            backedFrom = sight.ground;
            Steer(-to);
        } else if (distance > reach) {
            Steer(to);
        } else if ((to.x > 0) != (facing > 0)) {
            Steer({to.x > 0 ? 1.f : -1.f, 0});
        } else if (std::abs(to.y) > (sight.marks.empty() ? rowTolerance : markRowTolerance)) {
            Steer({0, to.y});
        } else {
            Steer({0, 0});
        }
        Trigger(distance <= reach || nearInReach);
    }
    game.Run(thinkingTime);
}

void TestPlayer::Explore(const Sight& sight) {
    // The scenery stands still although it walks on: something is in the way, a crate perhaps. It shoots, which
    // breaks a crate, and steps round. Still held up a good while later, it stands at the field's end with what is
    // left to fight behind it, out of sight, and turns and walks back.
    stuck = heading * (sight.ground - lastGround) < progress ? stuck + 1 : 0;
    lastGround = sight.ground;
    if (stuck >= turnThinks) {
        heading = -heading;
        stuck = 0;
    }
    if (stuck >= stuckThinks) {
        Trigger(true);
        Steer({heading, stuck / stuckThinks % 2 == 0 ? 1.f : -1.f});
        return;
    }
    Trigger(false);
    Steer({heading, 0});
}

void TestPlayer::Free(const Sight& sight) {
    Trigger(false);
    const Vec2 nearest =
        *std::ranges::min_element(sight.captives, {}, [&](Vec2 captive) { return glm::distance(captive, sight.hero); });
    const Vec2 to = nearest - sight.hero;
    if (glm::length(to) > besideCaptive) return Steer(to);
    // Beside her, she lifts her thumb and waits.
    if (thumb) game.Release(fingerOnStick);
    thumb.reset();
}

void TestPlayer::ChooseSlot(const Sight& sight) {
    // A weapon lent or picked up stands in the slots' place until it is spent.
    if (!game.CanTap(slotNames[slot])) return;
    if (!sight.ammoLeft || *sight.ammoLeft > 0) return;
    // The next slot that holds a weapon; an empty slot shows no button.
    for (int step = 1; step < std::ssize(slotNames); ++step) {
        const int next = (slot + step) % static_cast<int>(std::ssize(slotNames));
        if (game.CanTap(slotNames[next])) return UseSlot(next);
    }
}

void TestPlayer::UseSlot(int index) {
    Trigger(false);
    // The stage's end may have come over the buttons meanwhile.
    if (!game.CanTap(slotNames[index])) return;
    slot = index;
    if (slotReach) reach = (*slotReach)[static_cast<size_t>(slot)];
    game.Tap(slotNames[slot]);
}

void TestPlayer::Steer(Vec2 direction) {
    if (!thumb) {
        stickCentre = game.Reach("Stage HUD/Stick");
        game.PressAt(stickCentre, fingerOnStick);
        thumb = stickCentre;
    }
    const float length = glm::length(direction);
    // She turns the way that she last walked across.
    if (std::abs(direction.x) > std::abs(direction.y)) facing = direction.x;
    const Vec2 want = length > 0 ? stickCentre + direction / length * stickPush : stickCentre;
    if (want == *thumb) return;
    game.MoveFinger(want - *thumb, 1.0 / Game::framesPerSecond, fingerOnStick);
    thumb = want;
}

void TestPlayer::Trigger(bool hold) {
    // A weapon that fires once a press wants the finger lifted between shots.
    if (hold && shooting && slotTaps && (*slotTaps)[static_cast<size_t>(slot)] && game.CanTap(slotNames[slot])) {
        game.Release(fingerOnTrigger);
        shooting = false;
    }
    if (hold == shooting) return;
    if (hold) {
        const char* const button = game.CanTap(slotNames[slot]) ? slotNames[slot] : singleWeapon;
        // While the buttons change over, there is nothing to hold yet.
        if (!game.CanTap(button)) return;
        game.Press(button, fingerOnTrigger);
    } else {
        game.Release(fingerOnTrigger);
    }
    shooting = hold;
}

void TestPlayer::LetGo() {
    Trigger(false);
    if (thumb) game.Release(fingerOnStick);
    thumb.reset();
}
