#include "platform/scene/Routine.h"

#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

/// A started routine and what it waits for.
struct RoutineTask {
    // What a pass over all tasks reads of each leads, beside the kind of wait that opens `wait`, so that it mostly
    // stays in one cache line.
    bool stopped = false;
    /// Its code is on the stack, so its frames must not be freed yet.
    bool executing = false;
    int64_t waitingSince = 0;
    double deadline = 0;
    Wait wait;
    std::optional<Routine> root;
    /// The innermost awaited routine: the one to resume.
    Routine::Frame current;

    void Stop() {
        stopped = true;
        if (executing) return;
        const std::optional<Routine> frames = std::move(root);
        wait.condition = nullptr;
    }
};

namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double roundingSlack = 1e-5;

std::vector<std::shared_ptr<RoutineTask>> tasks;

/// Runs code of the task's own; an exception ends the task.
void Execute(RoutineTask& task, auto code) {
    task.executing = true;
    const bool survived = Log::Guard(code);
    task.executing = false;
    if (!survived || task.stopped) task.Stop();
}

bool IsOver(RoutineTask& task) {
    if (task.waitingSince == Time::Frame()) return false;
    bool holds = false;
    switch (task.wait.kind) {
        case Wait::Kind::frame: return true;
        case Wait::Kind::gameTime: return Time::PreciseNow() >= task.deadline;
        case Wait::Kind::realTime: return Time::RealNow() >= task.deadline;
        case Wait::Kind::condition: Execute(task, [&] { holds = task.wait.condition(); }); return holds;
        default: return false;
    }
}

}  // namespace

bool Routine::Pause::await_suspend(Frame waiting) {
    RoutineTask& task = *waiting.promise().task;
    if (!task.stopped && wait.kind == Wait::Kind::condition && wait.condition() && !task.stopped) return false;
    task.current = waiting;
    task.waitingSince = Time::Frame();
    task.deadline =
        (wait.kind == Wait::Kind::realTime ? Time::RealNow() : Time::PreciseNow()) + wait.seconds - roundingSlack;
    task.wait = std::move(wait);
    return true;
}

std::coroutine_handle<> Routine::Call::await_suspend(Frame caller) {
    callee.frame.promise().task = caller.promise().task;
    callee.frame.promise().caller = caller;
    if (caller.promise().task->stopped) return std::noop_coroutine();
    return callee.frame;
}

void Routine::Call::await_resume() const {
    if (callee.frame.promise().failure) std::rethrow_exception(callee.frame.promise().failure);
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    if (promise.caller && (promise.failure || !promise.task->stopped)) return promise.caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) running->Stop();
}

RoutineHandle Routines::Start(Routine routine) {
    const auto task = Schedule(std::move(routine));
    Resume(*task);
    return RoutineHandle(task);
}

Routine Routines::After(Wait wait, std::function<void()> action) {
    co_await std::move(wait);
    action();
}

std::shared_ptr<RoutineTask> Routines::Schedule(Routine routine) {
    auto task = std::make_shared<RoutineTask>();
    routine.frame.promise().task = task.get();
    task->current = routine.frame;
    task->root.emplace(std::move(routine));
    return tasks.emplace_back(std::move(task));
}

void Routines::Resume(RoutineTask& task) {
    if (task.stopped) return;
    Execute(task, [&task] {
        task.current.resume();
        const Routine::Frame root = task.root->frame;
        if (!root.done()) return;
        task.stopped = true;
        if (root.promise().failure) std::rethrow_exception(root.promise().failure);
    });
}

void Routines::RunDue(Moment moment) {
    const Wait::Kind awaited = moment == Moment::physicsStep ? Wait::Kind::physicsStep : Wait::Kind::endOfFrame;
    // Routines started during the pass wait for the next one.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (!task.stopped && (moment == Moment::update ? IsOver(task) : task.wait.kind == awaited)) Resume(task);
    }
    if (moment == Moment::endOfFrame) std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

void Routines::StopAll() {
    for (const auto& task : std::exchange(tasks, {})) task->Stop();
}
