/*
 * Sorts an object's components into slots in one pass, the first match of a type winning.
 */
#include "platform/ui/ElementParts.h"

#include "platform/render/Sortable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace {

template <class T>
bool Take(Component* component, T*& part) {
    T* found = part ? nullptr : dynamic_cast<T*>(component);
    if (found) part = found;
    return found != nullptr;
}

}  // namespace

ElementParts::ElementParts(const SceneObject& object) {
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        // Frame and canvas are taken before the enabled check, so they are noted even when
        // disabled, which StandsApart needs to recognise a canvas that is off.
        if (Take(component, frame) || Take(component, canvas) || !component->IsEnabled()) continue;
        Take(component, graphic) || Take(component, group) || Take(component, mask) || Take(component, model);
    }
}

bool ElementParts::StandsApart() const {
    return canvas && (!canvas->IsEnabled() || canvas->OverridesSorting());
}
