#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class Game;

/// Plays a stage as a person does. It sees what the screen shows, the bears in view, where its hero stands and its
/// own health and ammunition labels, and acts through the stick and the buttons alone: one thumb steers while the
/// other holds the trigger. It walks right while nothing is in view, keeps a bear at arm's or gun's length and
/// shoots, takes the next weapon when the magazine runs dry, fires the ultimate once it is ready, and backs away
/// when it is hurt and crowded.
class TestPlayer {
public:
    explicit TestPlayer(Game& game) : game(game) {}
    ~TestPlayer();

    /// Plays until `done` holds; throws, naming `what`, when `limit` seconds of play pass first.
    void PlayUntil(const std::string& what, const std::function<bool()>& done, double limit);
    /// One look at the screen, one decision, and a moment of play.
    void Act();
    /// Lets go of the stick and the trigger.
    void LetGo();
    /// Taps a slot's button, which takes that weapon in hand.
    void UseSlot(int index);

    /// How near, in pixels of the screen, it wants a bear before it shoots: close for a blade, far for a gun.
    float reach = 260;
    /// With no bear about, it goes to a tied-up companion and stands by her until she is free.
    bool freeCaptives = false;
    /// It goes to a weapon that lies in the field, such as the launcher that a great bear drops, and takes it up.
    bool takeWeapons = false;
    /// Nearer than this, it steps back before it fights on.
    float comfort = 0;
    /// The same for what it breaks first, such as a head that rolls after her to blow up.
    float markComfort = 0;
    /// It steps out of what is marked on the ground before it lands, shooting on as it goes.
    bool dodgeMarks = false;
    /// Off, it keeps its ultimate to itself, as a player who saves it does.
    bool useUltimate = true;
    /// When set, it saves its ultimate for the moments when this holds.
    std::function<bool()> ultimateNow;
    /// When set, the reach that it wants with the weapon of each slot, taken up as it takes that slot in hand.
    std::optional<std::array<float, 3>> slotReach;
    /// When set, whether the weapon of each slot fires once a press, so that it taps the trigger rather than holds it.
    std::optional<std::array<bool, 3>> slotTaps;
    /// Besides the bears, what it sees on the field and means to break first, such as a boss's fists, pillars or
    /// loose head: points on the ground, the nearest fought first while any is in view.
    std::function<std::vector<Vec3>()> breakFirst;

private:
    struct Sight {
        Vec2 hero{0};
        /// How far along the field she stands, as the scenery scrolling by shows it.
        float ground = 0;
        std::vector<Vec2> bears;
        /// What it means to break first, where it shows.
        std::vector<Vec2> marks;
        /// A bear that shows its level over its head, the treasure bear, which she chases before the rest.
        std::optional<Vec2> quarry;
        /// Weapons lying in the field, for her to take up.
        std::vector<Vec2> weapons;
        /// Companions tied up in view, waiting for her to stand by them.
        std::vector<Vec2> captives;
        /// The share of its health left, from the health label.
        float health = 1;
        /// The rounds left in the weapon in hand, for a weapon that has a magazine.
        std::optional<int> ammoLeft;
        /// On the screen, the way out of the mark on the ground that she stands in, if any.
        std::optional<Vec2> wayOut;
    };

    Sight Look() const;
    /// In the world, the way out of the mark that covers `hero`, if one does.
    static std::optional<Vec3> WayOutOfMarks(Vec3 hero);
    void Steer(Vec2 direction);
    void Trigger(bool hold);
    void ChooseSlot(const Sight& sight);
    /// Walks on to the right, round whatever stops her.
    void Explore(const Sight& sight);
    /// Goes to the nearest captive and stands by her until she is free.
    void Free(const Sight& sight);

    Game& game;
    /// Where the steering thumb rests, when it is down.
    std::optional<Vec2> thumb;
    Vec2 stickCentre{0};
    bool shooting = false;
    /// The way that it last pushed the stick across.
    float facing = 1;
    int slot = 0;
    float lastGround = 0;
    /// It stepped back at the last look, from there.
    bool backingAway = false;
    float backedFrom = 0;
    /// Looks in a row without headway.
    int stuck = 0;
    /// Which way along the field it explores: to the right, or back to the left from the field's end.
    float heading = 1;
};
