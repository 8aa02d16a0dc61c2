#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// What a player would see of the canvases at this moment, worked out without drawing them.
class ScreenReader {
public:
    ScreenReader();

    /// The active elements from the back to the front, seen or not.
    const std::vector<Ref<SceneObject>>& Elements() const { return elements; }
    /// The part of an element's box that neither a mask nor the screen's edge cuts off. It may be inside out.
    static Rect VisibleRect(SceneObject& element);
    /// The text of an element's label without markup; empty without one.
    static std::string TextOf(const SceneObject& element);

    /// The texts that are shown and not behind another window.
    std::vector<std::string> Texts() const;
    /// A line for each of them that is too small, does not fit, breaks a word, is cut off or overlaps another.
    std::vector<std::string> Problems() const;

private:
    void Gather(SceneObject& object);
    bool IsReadable(SceneObject& element) const;

    std::vector<Ref<SceneObject>> elements;
};
