/*
 * Moves values over time. A shared list owns the states, while handles hold weak pointers and make
 * their changes through Edit, which ignores dead states. UpdateAll calls Advance, which turns
 * elapsed time into a loop index and a fraction; Show turns these into a value for the setter, and
 * Finish lands on the end. A kill just sets a flag, and UpdateAll drops dead states after its
 * loop, so that a kill from a callback doesn't shift the list under a running loop.
 */
#include "platform/scene/Tween.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

// Create fills the first five fields by position, so they must stay first and in this order.
struct Tween::State {
    Ref<Object> target;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 end;
    // Seconds for one loop, but units a second until Begin converts it when `speedBased` is set.
    float duration;

    std::optional<Vec4> start;
    Ease ease = Ease::outQuad;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::restart;
    float timeScale = 1;
    bool realTime = false;
    bool speedBased = false;
    bool relative = false;
    bool keepAlive = false;
    std::function<void()> onUpdate;
    std::function<void()> onLoop;
    std::function<void()> onComplete;

    // Counts the delay too and grows by scaled time, so `timeScale` stretches the delay as well.
    double elapsed = 0;
    int loopsDone = 0;
    bool begun = false;
    bool playing = true;
    bool finished = false;
    bool killed = false;

    bool IsAlive() const { return !killed && target; }

    // Runs once, and the order matters: the distance needs the final end. From 2, a relative end
    // of 3 becomes 5, and a speed of 1.5 then gives 3 / 1.5 = 2 seconds.
    void Begin() {
        if (std::exchange(begun, true)) return;
        if (!start) start = get();
        if (relative) end += *start;
        if (speedBased) duration = duration > 0 ? glm::distance(*start, end) / duration : 0;
    }

    // From 0 to 10 with incremental loops, loop 2 at an eased 0.5 has progress 2.5 and shows 25. A
    // progress of exactly 1 takes `end` itself, which avoids rounding.
    void Show(int loopIndex, float time) {
        const bool backwards = loop == Loop::yoyo && loopIndex % 2 == 1;
        const float progress = Eased(ease, backwards ? 1 - time : time) + (loop == Loop::incremental ? loopIndex : 0);
        set(progress == 1 ? end : *start + (end - *start) * progress);
    }

    // Takes a copy, so a callback may replace itself while it runs. The target is tested for each
    // call because the one before may have destroyed it.
    void Call(std::function<void()> callback) const {
        if (callback && target) callback();
    }

    // The flags change before the setter and callbacks run, so a nested call returns at once.
    // Begin is needed for a tween completed before it ever moved. With two yoyo loops, the last is
    // shown backwards at 1 - 1 = 0, so it ends where it began.
    void Finish(Callbacks callbacks) {
        if (finished || loops == endless) return;
        finished = true;
        playing = false;
        killed = !keepAlive;
        Begin();
        Show(loops - 1, 1);
        if (callbacks == Callbacks::skip) return;
        Call(onUpdate);
        Call(onLoop);
        Call(onComplete);
    }

    void Advance() {
        constexpr double roundingSlack = 1e-5;
        const float delta = (realTime ? Time::RealDelta() : Time::Delta()) * timeScale;
        elapsed += delta;
        // Stopped time holds a tween still, yet one without duration may finish even then.
        if (elapsed < delay || (delta <= 0 && duration > 0)) return;
        Begin();
        // Must follow Begin, which may change the duration. The slack makes up for rounding in the
        // summed steps: 0.999995 of 1 second counts as 1.000005 and finishes now. Without a
        // duration, an endless tween gets through one loop a pass.
        const double position = duration > 0 ? (elapsed - delay + roundingSlack) / duration : loopsDone + 1;
        if (loops != endless && (position >= loops || duration <= 0)) return Finish(Callbacks::call);
        const int loopIndex = static_cast<int>(position);
        Show(loopIndex, static_cast<float>(position - loopIndex));
        Call(onUpdate);
        // `onUpdate` may have killed the tween, which Call doesn't test.
        if (std::exchange(loopsDone, loopIndex) < loopIndex && !killed) Call(onLoop);
    }
};

Tween Tween::Create(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                    float duration) {
    Tween tween;
    // The list keeps the owning pointer; the handle gets a weak one and doesn't keep the tween
    // alive.
    tween.state =
        All().emplace_back(std::make_shared<State>(std::move(target), std::move(get), std::move(set), end, duration));
    return tween;
}

std::vector<std::shared_ptr<Tween::State>>& Tween::All() {
    static std::vector<std::shared_ptr<State>> all;
    return all;
}

void Tween::UpdateAll() {
    // Tweens that a callback starts wait for the next pass.
    for (size_t i = 0, count = All().size(); i < count; ++i) {
        State& tween = *All()[i];
        // A tween whose guarded step fails is killed rather than tried again in the next pass.
        if (tween.IsAlive() && tween.playing && !Log::Guard([&] { tween.Advance(); })) tween.killed = true;
    }
    std::erase_if(All(), [](const auto& tween) { return !tween->IsAlive(); });
}

void Tween::KillEverything() {
    All().clear();
}

// Setting `killed` after Finish overrides `keepAlive`, and also ends endless tweens, which Finish
// leaves alone.
void Tween::KillAll(const Ref<Object>& target, bool complete) {
    for (size_t i = 0, count = All().size(); i < count; ++i) {
        State& tween = *All()[i];
        if (!tween.IsAlive() || tween.target != target) continue;
        if (complete) tween.Finish(Callbacks::call);
        tween.killed = true;
    }
}

void Tween::CompleteAll(const Ref<Object>& target, Callbacks callbacks) {
    for (size_t i = 0, count = All().size(); i < count; ++i) {
        State& tween = *All()[i];
        if (tween.IsAlive() && tween.target == target) tween.Finish(callbacks);
    }
}

bool Tween::IsTweening(const Ref<Object>& target) {
    return std::ranges::any_of(
        All(), [&](const auto& tween) { return tween->IsAlive() && tween->playing && tween->target == target; });
}

Tween Tween::Edit(const std::function<void(State&)>& edit) const {
    // Copied first, because a callback run by the edit may overwrite or destroy the handle it was
    // called on.
    const Tween self = *this;
    if (const auto tween = state.lock(); tween && tween->IsAlive()) edit(*tween);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([=](State& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([=](State& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return Edit([=](State& tween) {
        // A count of -3 becomes endless, and 0 becomes 1.
        tween.loops = count < 0 ? endless : std::max(count, 1);
        tween.loop = loop;
    });
}

Tween Tween::SetRealTime(bool realTime) const {
    return Edit([=](State& tween) { tween.realTime = realTime; });
}

Tween Tween::SetSpeedBased() const {
    return Edit([](State& tween) { tween.speedBased = true; });
}

Tween Tween::SetRelative() const {
    return Edit([](State& tween) { tween.relative = true; });
}

Tween Tween::SetTimeScale(float factor) const {
    return Edit([=](State& tween) { tween.timeScale = factor; });
}

Tween Tween::KeepAlive() const {
    return Edit([](State& tween) { tween.keepAlive = true; });
}

Tween Tween::StartFrom(Vec4 value) const {
    // Begin finds the start filled and doesn't call `get`.
    return Edit([=](State& tween) { tween.set(tween.start.emplace(value)); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Edit([&](State& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(std::function<void()> callback) const {
    return Edit([&](State& tween) { tween.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Edit([&](State& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && state.lock()->playing;
}

void Tween::Play() const {
    Edit([](State& tween) { tween.playing = !tween.finished; });
}

void Tween::Pause() const {
    Edit([](State& tween) { tween.playing = false; });
}

// `begun` stays set, so a relative end isn't added twice and a speed isn't converted twice. Before
// Begin there may be no start to show.
void Tween::Rewind() const {
    Edit([](State& tween) {
        tween.elapsed = 0;
        tween.loopsDone = 0;
        tween.playing = tween.finished = false;
        if (tween.begun) tween.Show(0, 0);
    });
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Complete(Callbacks callbacks) const {
    Edit([=](State& tween) { tween.Finish(callbacks); });
}

void Tween::Kill(bool complete) const {
    Edit([=](State& tween) {
        if (complete) tween.Finish(Callbacks::call);
        tween.killed = true;
    });
}
