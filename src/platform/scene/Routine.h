#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RoutineTask;

/// What a routine pauses for: `co_await Wait::Seconds(0.5f)`. A timed wait lasts at least until the next frame.
class Wait {
public:
    static Wait Frame() { return {Kind::frame}; }
    /// After the late updates of this frame, before it is drawn.
    static Wait EndOfFrame() { return {Kind::endOfFrame}; }
    static Wait PhysicsStep() { return {Kind::physicsStep}; }
    static Wait Seconds(float seconds) { return {Kind::gameTime, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::realTime, seconds}; }
    /// Tests `condition` at once and then once a frame.
    static Wait Until(std::function<bool()> condition) { return {Kind::condition, 0, std::move(condition)}; }

    enum class Kind { frame, endOfFrame, physicsStep, gameTime, realTime, condition };

    Kind kind = Kind::frame;
    float seconds = 0;
    std::function<bool()> condition;
};

/// Watches and stops a started routine. An empty handle is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
};

/// A coroutine that runs over several frames. It does nothing until it is started (`Component::StartRoutine`) or
/// awaited by another. It can await a `Wait`, another `Routine`, which runs as a part of it, or a `RoutineHandle`.
/// Take parameters by value, and never make a capturing lambda a routine: its captures end with the statement.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Routines;
    struct Pause;
    struct Call;
    struct Return;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::Pause {
    Wait wait;

    bool await_ready() const { return false; }
    bool await_suspend(Frame waiting);
    void await_resume() const {}
};

struct Routine::Call {
    Routine callee;

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;
};

struct Routine::Return {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    Frame caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(Wait wait) { return {std::move(wait)}; }
    Call await_transform(Routine callee) { return {std::move(callee)}; }
    Pause await_transform(RoutineHandle other) {
        return {Wait::Until([other] { return !other.IsRunning(); })};
    }
};

/// The scheduler of all routines.
class Routines {
public:
    /// Starts a routine that belongs to no object and so outlives scenes.
    static RoutineHandle Start(Routine routine);
    /// A routine that waits and then calls `action`.
    static Routine After(Wait wait, std::function<void()> action);

private:
    friend class Application;
    friend class Component;

    enum class Moment { update, physicsStep, endOfFrame };

    /// Schedules a routine without running it, so that its owner can note it first.
    static std::shared_ptr<RoutineTask> Schedule(Routine routine);
    static void Resume(RoutineTask& task);
    static void RunDue(Moment moment);
    static void StopAll();
};
