/*
 * Turns what a test wants to touch into posted input events and the frames that handle them.
 * Matches finds the elements that a Target may mean, and Obstacle says what keeps a finger from
 * one. Reach repeats both, scrolling, clearing the way or playing frames in between, until it has
 * a free point for Tap, Press and the gestures built on them. `fingers` holds where each pressed
 * finger is, so MoveFinger and Release need a PressAt before them and throw without it.
 */
#include "support/Hands.h"

#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/pointer/Handlers.h"
#include "platform/ui/pointer/HitTest.h"
#include "support/Game.h"
#include "support/ScreenReader.h"

namespace {

constexpr int patienceFrames = 4 * Game::framesPerSecond;
constexpr int mostScrolls = 100;
/// Long enough for a list to forget the finger's speed.
constexpr int restFrames = 20;
constexpr float faintest = 0.5f;

// At least one frame, even for zero seconds, so that MoveFinger never divides by zero.
int FramesIn(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * Game::framesPerSecond)));
}

bool IsNamed(const SceneObject& object, const std::string& name) {
    return object.Name() == name || Text::Replace(object.Name(), "(Clone)", "") == name;
}

// The last step must name the element itself; the others must turn up in order among its parents,
// with gaps allowed. For "Shop Window/Close", a Close inside a Panel inside a Shop Window takes
// off "Close", passes over the Panel and takes off "Shop Window", which leaves nothing, so it
// matches.
bool MatchesPath(Ref<SceneObject> object, std::vector<std::string> steps) {
    if (!IsNamed(*object, steps.back())) return false;
    for (; object && !steps.empty(); object = object->Parent()) {
        if (IsNamed(*object, steps.back())) steps.pop_back();
    }
    return steps.empty();
}

std::vector<Ref<SceneObject>> Matches(const Target& target) {
    std::vector<Ref<SceneObject>> matches = ScreenReader().Elements();
    const std::vector<std::string> steps = Text::Split(target.name, '/');
    std::erase_if(matches, [&](const Ref<SceneObject>& element) {
        // A target given as an object means that object alone. Once it is destroyed nothing
        // matches; without the second test its name would be searched and another element touched.
        if (target.object || target.object.WasDestroyed()) return element != target.object;
        return ScreenReader::TextOf(*element) != target.name && !MatchesPath(element, steps);
    });
    // A heading may read like the button that is meant.
    const auto isInert = [](const Ref<SceneObject>& element) { return !Handlers<PressHandler>::Above(element); };
    // Dropped only when some match does take presses, so that a plain label can still be a target
    // by itself.
    if (!std::ranges::all_of(matches, isInert)) std::erase_if(matches, isInert);
    return matches;
}

/// Why a finger cannot reach an element; empty when it can.
std::string Obstacle(SceneObject& element) {
    const CanvasGroup::Effect effect = CanvasGroup::EffectOn(element);
    if (effect.alpha < faintest) return "faded out";
    if (!effect.interactable || !effect.blocksPointer) return "switched off by a canvas group";
    const Rect visible = ScreenReader::VisibleRect(element);
    if (visible.Size().x < 1 || visible.Size().y < 1) return "out of view";
    // Tests the very point that Reach returns, the middle of the visible part.
    const Ref<SceneObject> hit = HitTest(visible.Center());
    if (!hit) return "not catching touches";
    // What counts is who would get the press: a label in a button is reached when the hit lies on
    // the same button's picture. Where nothing takes presses, the hit must lie inside the element
    // or around it.
    const Ref<SceneObject> receiver = Handlers<PressHandler>::Above(element).Owner();
    const bool reached = receiver ? Handlers<PressHandler>::Above(hit).Owner() == receiver
                                  : hit->IsWithin(element) || element.IsWithin(*hit);
    return reached ? "" : "covered by " + hit->Path();
}

/// How far a list must move to bring the middle of an element to its own; zero when that is in view.
Vec2 WayIntoView(const ScrollView& list, SceneObject& element) {
    const Rect view = list.Viewport().ScreenRect();
    const Vec2 middle = element.GetComponent<RectTransform>()->ScreenRect().Center();
    Vec2 way(0);
    for (const int axis : {0, 1}) {
        if (!list.Scrolls(axis) || (middle[axis] >= view.min[axis] && middle[axis] <= view.max[axis])) continue;
        // At most 0.8 of the view in one drag. In a view from 0 to 500, a middle at 1200 is 950
        // off, so the way is -400; at 800 it is -400 again, and at 400 the element is in view and
        // the way is zero.
        const float longest = view.Size()[axis] * 0.8f;
        way[axis] = std::clamp(view.Center()[axis] - middle[axis], -longest, longest);
    }
    return way;
}

/// The outermost list that has the element out of view and that a finger can get at.
Ref<ScrollView> ListHiding(SceneObject& element) {
    Ref<ScrollView> hiding;
    for (Ref<SceneObject> above = element.Parent(); above; above = above->Parent()) {
        const auto list = above->GetComponent<ScrollView>();
        // The element must lie in the list's content, since scrolling does not move what merely
        // sits beside it.
        if (!list || !element.IsWithin(list->Content().Self()) || WayIntoView(*list, element) == Vec2(0)) continue;
        const Ref<SceneObject> hit = HitTest(list->Viewport().ScreenRect().Center());
        // No break here, so a list further out replaces an inner one and is scrolled first.
        if (hit && hit->IsWithin(*above)) hiding = list;
    }
    return hiding;
}

}  // namespace

Vec2 Hands::Reach(const Target& target) {
    std::string obstacle;
    // Only the plain Step below uses up patience. Scrolls have a limit of their own, after which
    // waiting takes over. Clearing has none, so ClearWay must return true only when it really took
    // something away, or this would never end.
    for (int waited = 0, scrolls = 0; waited < patienceFrames;) {
        obstacle = "not shown";
        Ref<SceneObject> scrolledAway;
        bool cleared = false;
        for (const Ref<SceneObject>& element : Matches(target)) {
            obstacle = Obstacle(*element);
            if (obstacle.empty()) return ScreenReader::VisibleRect(*element).Center();
            if (!scrolledAway && ListHiding(*element)) scrolledAway = element;
            // At most one clearing a pass, after which everything is looked up afresh, as the
            // screen has changed.
            if (!cleared && obstacle.starts_with("covered by ")) cleared = ClearWay(*element);
        }
        if (cleared) continue;
        if (scrolledAway && ++scrolls <= mostScrolls) {
            ScrollTowards(*scrolledAway);
        } else {
            Step();
            ++waited;
        }
    }
    throw std::runtime_error(fmt::format("Cannot touch \"{}\": it is {}. The screen reads: {}", target.name, obstacle,
                                         Text::Join(VisibleTexts(), " | ")));
}

void Hands::ScrollTowards(SceneObject& element) {
    constexpr int spareFinger = 9;
    // Needs an element for which ListHiding finds a list, as Reach has made sure.
    const Ref<ScrollView> list = ListHiding(element);
    const Vec2 way = WayIntoView(*list, element);
    // Starts half the way back from the middle, so that the drag is centred in the view: for a way
    // of -400 it runs from 200 beyond the middle to 200 before it. With at most 0.8 of the view,
    // both ends stay inside.
    PressAt(list->Viewport().ScreenRect().Center() - way * 0.5f, spareFinger);
    MoveFinger(way, 0.1, spareFinger);
    Step(restFrames);
    Release(spareFinger);
    // `list` is tested each time because a frame may destroy it.
    for (int i = 0; i < patienceFrames && list && list->IsMoving(); ++i) Step();
}

bool Hands::CanTap(const Target& target) const {
    return std::ranges::any_of(Matches(target), [](const auto& element) { return Obstacle(*element).empty(); });
}

bool Hands::CanUse(const Target& target) const {
    return std::ranges::any_of(Matches(target), [](const auto& element) {
        const Ref<Button> button = element->template GetComponent<Button>();
        // An element without a Button of its own only has to be within reach.
        return Obstacle(*element).empty() && (!button || button->IsInteractable());
    });
}

std::vector<Ref<SceneObject>> Hands::Touchables() const {
    std::vector<Ref<SceneObject>> touchables = ScreenReader().Elements();
    std::erase_if(touchables, [](const Ref<SceneObject>& element) {
        // Leaves out labels and pictures whose presses go to a parent.
        return Handlers<PressHandler>::Above(element).Owner() != element || !Obstacle(*element).empty();
    });
    return touchables;
}

void Hands::Tap(const Target& target) {
    TapAt(Reach(target));
}

// Both within a frame, so that an element that is sliding in cannot slip from under the finger.
void Hands::TapAt(Vec2 screenPoint) {
    constexpr int tappingFinger = 8;
    for (const auto kind : {InputEvent::Kind::touchDown, InputEvent::Kind::touchUp}) {
        Input::Post({.kind = kind, .finger = tappingFinger, .position = screenPoint});
    }
    Step();
}

void Hands::Hold(const Target& target, double seconds) {
    Press(target);
    Step(FramesIn(seconds));
    Release();
}

void Hands::Drag(const Target& target, Vec2 by, double seconds) {
    Press(target);
    MoveFinger(by, seconds);
    Release();
}

void Hands::DragTo(const Target& target, const Target& destination, double seconds) {
    // A fixed screen point, taken before the target is looked up, so both should be in view
    // together.
    const Vec2 end = Reach(destination);
    Drag(target, end - Reach(target), seconds);
}

void Hands::Press(const Target& target, int finger) {
    PressAt(Reach(target), finger);
}

void Hands::PressAt(Vec2 screenPoint, int finger) {
    fingers[finger] = screenPoint;
    Input::Post({.kind = InputEvent::Kind::touchDown, .finger = finger, .position = screenPoint});
    Step();
}

void Hands::MoveFinger(Vec2 by, double seconds, int finger) {
    const Vec2 start = fingers.at(finger);
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start each time, so the last frame lands exactly on the goal: 60
        // pixels in 0.1 s are six moves of 10.
        fingers[finger] = start + by * (static_cast<float>(frame) / static_cast<float>(frames));
        Input::Post({.kind = InputEvent::Kind::touchMove, .finger = finger, .position = fingers[finger]});
        Step();
    }
}

void Hands::Release(int finger) {
    Input::Post({.kind = InputEvent::Kind::touchUp, .finger = finger, .position = fingers.at(finger)});
    fingers.erase(finger);
    Step();
}

void Hands::Type(const Target& field, const std::string& text) {
    Tap(field);
    // Posted after the tap's own frame, so that the field has already handled the touch.
    Input::Post({.kind = InputEvent::Kind::text, .text = text});
    Step();
}

void Hands::PressKey(Key key) {
    for (const auto kind : {InputEvent::Kind::keyDown, InputEvent::Kind::keyUp}) {
        Input::Post({.kind = kind, .key = key});
        // A frame for each event, unlike in TapAt, so the key is down for one whole frame.
        Step();
    }
}

void Hands::HoldKey(Key key, double seconds) {
    Input::Post({.kind = InputEvent::Kind::keyDown, .key = key});
    Step(FramesIn(seconds));
    Input::Post({.kind = InputEvent::Kind::keyUp, .key = key});
    Step();
}

std::vector<std::string> Hands::VisibleTexts() const {
    return ScreenReader().Texts();
}

bool Hands::Sees(const std::string& piece) const {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return Text::Contains(text, piece); });
}

void Hands::AwaitText(const std::string& piece, double limit) {
    for (int left = FramesIn(limit); !Sees(piece); Step()) {
        // Lets through as many failed checks as the limit has frames, each followed by a frame;
        // the next one throws.
        if (--left >= 0) continue;
        throw std::runtime_error(fmt::format("Waited {} s in vain for \"{}\". The screen reads: {}", limit, piece,
                                             Text::Join(VisibleTexts(), " | ")));
    }
}

void Hands::ExpectTidyText() const {
    for (const std::string& problem : ScreenReader().Problems()) ADD_FAILURE() << problem;
}
