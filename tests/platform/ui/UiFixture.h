#pragma once

#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "support/Game.h"

/// A test on one canvas, written in place.
class UiFixture : public BareGameTest {
protected:
    void Show(const std::string& elements) {
        canvas = game.SpawnXml("<Canvas name=\"Canvas\">" + elements + "</Canvas>");
        game.Step();
    }

    /// The component on the first object of that name.
    template <class T = RectTransform>
    T& The(const std::string& name) {
        const auto isNamed = [&](SceneObject& object) { return object.Name() == name; };
        return *Ref(canvas->Search(Inactive::include, isNamed))->template GetComponent<T>();
    }

    /// Left, bottom, width and height on the screen, in whole pixels.
    std::array<int, 4> Box(const std::string& name) {
        const Rect area = The(name).ScreenRect();
        const glm::ivec4 box = glm::round(Vec4(area.min, area.Size()));
        return {box.x, box.y, box.z, box.w};
    }

    Ref<SceneObject> canvas;
};
