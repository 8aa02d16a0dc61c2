#pragma once

#include <string>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"

/// Names an element of the screen: by itself, by a label's whole text, or by a path. A path may leave out steps and
/// "(Clone)", so "Shop Window/Close" will do. Of several matches, the first that can be touched is meant.
struct Target {
    Target(const char* name) : name(name) {}
    Target(std::string name) : name(std::move(name)) {}
    Target(Ref<SceneObject> object) : name(object->Path()), object(object) {}
    Target(SceneObject& object) : Target(Ref(object)) {}
    template <std::derived_from<Component> T>
    Target(const Ref<T>& component) : Target(component->Self()) {}

    std::string name;
    Ref<SceneObject> object;
};

/// Plays as a person does, through the input queue and real hit-testing. Whatever takes a `Target` waits a few seconds
/// for it, drags its list until it is in view, and throws when it stays hidden, covered or off the screen.
class Hands {
public:
    virtual void Step(int frames = 1) = 0;

    void Tap(const Target& target);
    void TapAt(Vec2 screenPoint);
    void Hold(const Target& target, double seconds);
    /// Moves by screen pixels and lets go in full swing, so that a list glides on.
    void Drag(const Target& target, Vec2 by, double seconds = 0.25);
    void DragTo(const Target& target, const Target& destination, double seconds = 0.25);

    // Single fingers, for gestures that need several at once.
    void Press(const Target& target, int finger = 0);
    void PressAt(Vec2 screenPoint, int finger = 0);
    void MoveFinger(Vec2 by, double seconds = 0.1, int finger = 0);
    void Release(int finger = 0);

    /// Taps a field and types into it.
    void Type(const Target& field, const std::string& text);
    void PressKey(Key key);
    /// Keeps a key down for this long, as a walk or an automatic rifle wants.
    void HoldKey(Key key, double seconds);
    void PressBack() { PressKey(Key::back); }

    /// The screen point at which a finger reaches the target.
    Vec2 Reach(const Target& target);
    /// Whether it could be tapped right now, without waiting or scrolling.
    bool CanTap(const Target& target) const;
    /// Whether it could be tapped right now and would answer: a button that is switched off would not.
    bool CanUse(const Target& target) const;

    /// The elements that take presses themselves and that a finger could reach right now.
    std::vector<Ref<SceneObject>> Touchables() const;

    /// The texts on the screen, but for those behind another window.
    std::vector<std::string> VisibleTexts() const;
    /// Whether one of them holds `piece`.
    bool Sees(const std::string& piece) const;
    /// Plays until it does; throws, with what there is to read, when `limit` seconds pass first.
    void AwaitText(const std::string& piece, double limit = 10);
    /// Fails the test for each visible text that is under 20 px, does not fit, breaks a word, is cut off or overlaps
    /// another.
    void ExpectTidyText() const;

protected:
    ~Hands() = default;

    /// Called when something covers what a finger reaches for. True when it took away what was in the way, as a person
    /// closes a window that popped up in front of what they meant to touch.
    virtual bool ClearWay(SceneObject& /*covered*/) { return false; }

private:
    void ScrollTowards(SceneObject& element);

    std::map<int, Vec2> fingers;
};
