#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

class Animator;
class RectTransform;

/// Small operations that all parts of the game use.
namespace ExtendedBehaviour {

// Each of these runs as a routine of `host`, and ends with it.
RoutineHandle WaitSeconds(Component& host, Wait wait, std::function<void()> action);
/// With no time to wait, the action runs before this returns.
RoutineHandle WaitSeconds(Component& host, float seconds, std::function<void()> action);
RoutineHandle WaitFor(Component& host, std::function<bool()> condition, std::function<void()> action);

/// Logs an exception of `action` as an error, after `prefix`, and goes on.
void CallbackWithTryCatch(const std::function<void()>& action, std::string_view prefix = "");
/// 0 for a text that is no number.
float ParseFloat(std::string_view text);
/// Sets a parameter to a text that reads as a number or a flag, and ignores any other.
void AnimatorSetParameter(Animator& animator, std::string_view name, std::string_view value);

/// An index, each as likely as its weight. A `presetChance` other than 0 stands in for the draw.
int RandomChance(std::span<const float> chances, double presetChance = 0);

/// The midnight that begins the next Monday.
DateTime FirstDayOfNextWeek(DateTime date);
/// "01:02:03", or "2D 05:30" with days and without seconds.
std::string ParseToText(TimeSpan span, bool hideSecond = false);

void SetX(SceneObject& object, float value, bool isLocal = false);
void SetY(SceneObject& object, float value, bool isLocal = false);
void SetZ(SceneObject& object, float value, bool isLocal = false);
/// The path that leads from `ancestor` down to `object`; from the top when it is no ancestor.
std::string GetPath(const SceneObject& object, const SceneObject* ancestor = nullptr);

/// The component of a copy that stands where `part` does in the template.
template <class T>
Ref<T> GetComponentOfTemplate(const SceneObject& instance, const SceneObject& part, const SceneObject& original) {
    const Ref<SceneObject> counterpart = instance.Find(GetPath(part, &original));
    return counterpart ? counterpart->GetComponent<T>() : nullptr;
}

/// The nearest `T` above the component's own object or, with `getLast`, the farthest.
template <class T>
Ref<T> GetComponentInParent(const Component& component, bool getLast = false) {
    Ref<T> found;
    for (Ref<SceneObject> above = component.Self().Parent(); above && (getLast || !found); above = above->Parent()) {
        if (const Ref<T> own = above->GetComponent<T>()) found = own;
    }
    return found;
}

void ClearAllChild(SceneObject& parent, int startChildId = 0, bool includeInActive = false, bool immediate = false);
Ref<RectTransform> GetRectTransform(const SceneObject& object);
/// Takes `rect` to the placement, rotation and scale of `target`, from the placement and rotation of `from`.
Tween TweenTo(RectTransform& rect, RectTransform& target, float duration, const RectTransform* from = nullptr);

/// Erases the entries whose value meets the condition.
template <class Key, class Value>
void CleanDictionary(OrderedMap<Key, Value>& map, auto condition) {
    map.EraseIf([&](const Key&, const Value& value) { return condition(value); });
}

/// The one load that everybody who asks for this asset shares. Its outcome is logged.
AssetHandle LoadOrGetAsset(const AssetReference& reference);

}  // namespace ExtendedBehaviour
