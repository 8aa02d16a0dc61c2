/*
 * A set of independent helpers for delayed actions, animator parameters, weighted choice, dates,
 * scene objects and shared asset loads. The delay helpers all end in one routine started on the
 * host component. Apart from the random generator, the state they share is the map of asset
 * handles, which lets repeated requests for a reference reuse one load.
 */
#include "data/utility/ExtendedBehaviour.h"

#include <numeric>

#include "data/utility/GlobalRandom.h"
#include "platform/animation/Animator.h"
#include "platform/core/Numbers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace {

// Entries are not removed here, so a handle stays held after its first request.
std::map<AssetReference, AssetHandle> loadingAssets;

void SetCoordinate(SceneObject& object, int axis, float value, bool isLocal) {
    Vec3 position = isLocal ? object.LocalPosition() : object.Position();
    position[axis] = value;
    isLocal ? object.SetLocalPosition(position) : object.SetPosition(position);
}

}  // namespace

RoutineHandle ExtendedBehaviour::WaitSeconds(Component& host, Wait wait, std::function<void()> action) {
    return host.StartRoutine(Routines::After(std::move(wait), std::move(action)));
}

RoutineHandle ExtendedBehaviour::WaitSeconds(Component& host, float seconds, std::function<void()> action) {
    // Zero or negative seconds become a condition that already holds, instead of a timed wait.
    return WaitSeconds(host, seconds > 0 ? Wait::Seconds(seconds) : Wait::Until([] { return true; }),
                       std::move(action));
}

RoutineHandle ExtendedBehaviour::WaitFor(Component& host, std::function<bool()> condition,
                                         std::function<void()> action) {
    return WaitSeconds(host, Wait::Until(std::move(condition)), std::move(action));
}

void ExtendedBehaviour::CallbackWithTryCatch(const std::function<void()>& action, std::string_view prefix) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Error("{}{}{}", prefix, prefix.empty() ? "" : "\n", exception.what());
    }
}

float ExtendedBehaviour::ParseFloat(std::string_view text) {
    // Unreadable text gives 0 and so cannot be told from a real zero.
    return Numbers::ParseFloat(text).value_or(0);
}

void ExtendedBehaviour::AnimatorSetParameter(Animator& animator, std::string_view name, std::string_view value) {
    // The text alone picks the kind, and whole numbers are tried first: "2" sets an integer even
    // if the animator's parameter is a float. Text that fits no kind sets nothing.
    if (const auto whole = Numbers::ParseInt(value)) {
        animator.SetInteger(name, *whole);
    } else if (const auto number = Numbers::ParseFloat(value)) {
        animator.SetFloat(name, *number);
    } else if (const auto flag = Numbers::ParseBool(value)) {
        animator.SetBool(name, *flag);
    }
}

int ExtendedBehaviour::RandomChance(std::span<const float> chances, double presetChance) {
    const float sum = std::accumulate(chances.begin(), chances.end(), 0.0f);
    // The chances are weights and need not add up to 1. With {1, 3} and a draw of 0.5 the
    // threshold is 2; the running total passes it at 4, so index 1 is chosen. A preset of 0 means
    // a random draw.
    const double threshold = (presetChance == 0 ? GlobalRandom::Generator().NextDouble() : presetChance) * sum;
    const int count = static_cast<int>(chances.size());
    float total = 0;
    for (int index = 0; index < count; ++index) {
        total += chances[index];
        // The strict comparison keeps an entry of chance 0 from being chosen here, even at
        // threshold 0.
        if (threshold < total) return index;
    }
    // Reached when the threshold equals the sum, as with a preset of 1, or when the chances are
    // all 0. An empty list gives -1, which the caller must expect.
    return count - 1;
}

// A Wednesday has remainder 2 and moves on 5 days; a Monday has remainder 0 and moves on a full 7,
// so the result is later than the given day.
DateTime ExtendedBehaviour::FirstDayOfNextWeek(DateTime date) {
    // Day 0 was a Monday.
    return date.Date().AddDays(7 - date.DayNumber() % 7);
}

// One day, 2 hours, 3 minutes and 4 seconds give "1D 02:03:04", or "1D 02:03" without seconds.
// Under a day the day part is left out.
std::string ExtendedBehaviour::ParseToText(TimeSpan span, bool hideSecond) {
    const std::string days = span.Days() >= 1 ? fmt::format("{}D ", span.Days()) : "";
    const std::string seconds = hideSecond ? "" : ":" + Numbers::Format(span.Seconds(), "00");
    return days + Numbers::Format(span.Hours(), "00") + ":" + Numbers::Format(span.Minutes(), "00") + seconds;
}

void ExtendedBehaviour::SetX(SceneObject& object, float value, bool isLocal) {
    SetCoordinate(object, 0, value, isLocal);
}

void ExtendedBehaviour::SetY(SceneObject& object, float value, bool isLocal) {
    SetCoordinate(object, 1, value, isLocal);
}

void ExtendedBehaviour::SetZ(SceneObject& object, float value, bool isLocal) {
    SetCoordinate(object, 2, value, isLocal);
}

// Climbs the parents recursively and leaves out the ancestor's own name: Icon in Panel in Root
// gives "Panel/Icon" for the ancestor Root. With a null ancestor, or one that is not above the
// object, the path starts at the topmost parent.
std::string ExtendedBehaviour::GetPath(const SceneObject& object, const SceneObject* ancestor) {
    if (&object == ancestor) return "";
    const Ref<SceneObject> parent = object.Parent();
    return parent && parent != ancestor ? GetPath(*parent, ancestor) + "/" + object.Name() : object.Name();
}

void ExtendedBehaviour::ClearAllChild(SceneObject& parent, int startChildId, bool includeInActive, bool immediate) {
    // A copy of the list, so destroying children during the loop does not shift the positions
    // still to come.
    const std::vector<Ref<SceneObject>> children = parent.Children();
    // Positions count inactive children too, even when those are spared; a negative start means 0.
    for (size_t i = std::max(startChildId, 0); i < children.size(); ++i) {
        const Ref<SceneObject>& child = children[i];
        if (child && (includeInActive || child->IsActive())) immediate ? child->DestroyNow() : child->Destroy();
    }
}

Ref<RectTransform> ExtendedBehaviour::GetRectTransform(const SceneObject& object) {
    return object.GetComponent<RectTransform>();
}

Tween ExtendedBehaviour::TweenTo(RectTransform& rect, RectTransform& target, float duration,
                                 const RectTransform* from) {
    // With `from`, the rect jumps to that placement first; otherwise the tween starts where the
    // rect stands.
    if (from) {
        rect.CopyPlacement(*from);
        rect.Self().SetRotation(from->Self().Rotation());
    }
    return Tweens::Morph(rect, target, duration);
}

AssetHandle ExtendedBehaviour::LoadOrGetAsset(const AssetReference& reference) {
    // A first request inserts an empty handle. The reference stays good even if other entries are
    // added, since a map does not move its elements.
    AssetHandle& handle = loadingAssets[reference];
    if (handle.IsValid()) return handle;
    handle = reference.Load();
    // The path is copied into the callback, because the caller's reference may be gone when the
    // load ends.
    handle.Then([path = reference.path](const AssetHandle& load) {
        load.Succeeded() ? Log::Info("{} done loading", path) : Log::Error("{} error loading", path);
    });
    return handle;
}
