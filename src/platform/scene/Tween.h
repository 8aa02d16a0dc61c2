#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Ease.h"

enum class Loop { restart, yoyo, incremental };
enum class Callbacks { skip, call };

/// A handle on a value that changes over time. The tween ends with its target, and reads its first value when it
/// begins to move: in the next tween pass, or after its delay. An empty or ended handle ignores every call.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;

    /// Tweens a number, a vector or a colour. `target` is what `KillAll` and `CompleteAll` know the tween by.
    template <class Value, class Get, class Set>
    static Tween To(Ref<Object> target, Get get, Set set, Value end, float duration) {
        return Create(
            std::move(target), [get] { return Pack(Value(get())); },
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): it loses the functor of a copied std::function.
            [set](Vec4 value) mutable { set(Unpack<Value>(value)); }, Pack(end), duration);
    }

    /// Hands `set` the values from one to another, as a counting label wants them.
    template <class Value, class Set>
    static Tween Between(Ref<Object> target, Value from, Value to, float duration, Set set) {
        return To(std::move(target), [from] { return from; }, std::move(set), to, duration);
    }

    /// Ends the tweens of a target where they are, or with `complete` at their end values and with their callbacks.
    static void KillAll(const Ref<Object>& target, bool complete = false);
    static void CompleteAll(const Ref<Object>& target, Callbacks callbacks = Callbacks::call);
    static bool IsTweening(const Ref<Object>& target);

    /// `Ease::outQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `endless`.
    Tween SetLoops(int count, Loop loop = Loop::restart) const;
    Tween SetRealTime(bool realTime = true) const;
    /// Takes the duration for a speed, in units a second.
    Tween SetSpeedBased() const;
    /// Takes the end value for a distance from the first.
    Tween SetRelative() const;
    Tween SetTimeScale(float factor) const;
    /// Stays after its end, to be rewound and played again.
    Tween KeepAlive() const;

    /// Starts from this value, which it sets at once.
    template <class Value>
    Tween From(Value value) const {
        return StartFrom(Pack(value));
    }

    Tween OnUpdate(std::function<void()> callback) const;
    /// At the end of each loop, the last included.
    Tween OnLoop(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    bool IsPlaying() const;
    void Play() const;
    void Pause() const;
    /// Goes back to the first value and pauses.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end. An endless tween has none and goes on.
    void Complete(Callbacks callbacks = Callbacks::call) const;
    void Kill(bool complete = false) const;

private:
    friend class Application;
    struct State;

    static Tween Create(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                        float duration);
    static std::vector<std::shared_ptr<State>>& All();
    static void UpdateAll();
    static void KillEverything();

    Tween StartFrom(Vec4 value) const;
    Tween Edit(const std::function<void(State&)>& edit) const;

    static Vec4 Pack(float value) { return {value, 0, 0, 0}; }
    static Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
    static Vec4 Pack(Vec3 value) { return {value, 0}; }
    static Vec4 Pack(Vec4 value) { return value; }
    static Vec4 Pack(Color value) { return value.ToVector(); }

    template <class Value>
    static auto Unpack(Vec4 packed) {
        if constexpr (std::is_arithmetic_v<Value>) {
            return packed.x;
        } else if constexpr (std::is_same_v<Value, Color>) {
            return Color::FromVector(packed);
        } else {
            return Value(packed);
        }
    }

    std::weak_ptr<State> state;
};
