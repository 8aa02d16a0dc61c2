#include "platform/scene/Routine.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

/// A started routine and what it waits for.
struct RoutineTask {
    /// Rises with each task scheduled, so that the list of tasks stays sorted by it.
    uint64_t serial = 0;
    bool stopped = false;
    /// Its code is on the stack, so its frames must not be freed yet.
    bool executing = false;
    int64_t waitingSince = 0;
    double deadline = 0;
    Wait wait;
    std::optional<Routine> root;
    /// The innermost awaited routine: the one to resume.
    Routine::Frame current;

    void Stop();
    /// Copies what it waits for, and whether it has stopped, to its line in `waits`.
    void Note() const;
};

namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double roundingSlack = 1e-5;

/// What a pass over all tasks reads first, side by side with the tasks: a task's own memory is read only once its
/// wait may be over, so that the passes of a frame over the routines of a crowd stay in the cache.
struct Waiting {
    uint64_t serial = 0;
    Wait::Kind kind = Wait::Kind::frame;
    bool stopped = false;
    int64_t since = 0;
    double deadline = 0;
};

std::vector<std::shared_ptr<RoutineTask>> tasks;
std::vector<Waiting> waits;
uint64_t lastSerial = 0;

/// Whether the task at `waiting` may be resumed now: `IsOver`, or its kind of wait at another moment, can only hold
/// then.
bool MayBeDue(const Waiting& waiting, Wait::Kind awaited, bool update) {
    if (waiting.stopped) return false;
    if (!update) return waiting.kind == awaited;
    if (waiting.since == Time::Frame()) return false;
    switch (waiting.kind) {
        case Wait::Kind::frame:
        case Wait::Kind::condition: return true;
        case Wait::Kind::gameTime: return Time::PreciseNow() >= waiting.deadline;
        case Wait::Kind::realTime: return Time::RealNow() >= waiting.deadline;
        default: return false;
    }
}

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

void RoutineTask::Stop() {
    stopped = true;
    Note();
    if (executing) return;
    const std::optional<Routine> frames = std::move(root);
    wait.condition = nullptr;
}

void RoutineTask::Note() const {
    // A task that `StopAll` has let go of has no line.
    const auto line = std::ranges::lower_bound(waits, serial, {}, &Waiting::serial);
    if (line != waits.end() && line->serial == serial) *line = {serial, wait.kind, stopped, waitingSince, deadline};
}

bool Routine::Pause::await_suspend(Frame waiting) {
    RoutineTask& task = *waiting.promise().task;
    if (!task.stopped && wait.kind == Wait::Kind::condition && wait.condition() && !task.stopped) return false;
    task.current = waiting;
    task.waitingSince = Time::Frame();
    task.deadline =
        (wait.kind == Wait::Kind::realTime ? Time::RealNow() : Time::PreciseNow()) + wait.seconds - roundingSlack;
    task.wait = std::move(wait);
    task.Note();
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
    task->serial = ++lastSerial;
    waits.push_back({.serial = task->serial});
    return tasks.emplace_back(std::move(task));
}

void Routines::Resume(RoutineTask& task) {
    if (task.stopped) return;
    Execute(task, [&task] {
        task.current.resume();
        const Routine::Frame root = task.root->frame;
        if (!root.done()) return;
        task.stopped = true;
        task.Note();
        if (root.promise().failure) std::rethrow_exception(root.promise().failure);
    });
}

void Routines::RunDue(Moment moment) {
    const Wait::Kind awaited = moment == Moment::physicsStep ? Wait::Kind::physicsStep : Wait::Kind::endOfFrame;
    // Routines started during the pass wait for the next one.
    const bool update = moment == Moment::update;
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!MayBeDue(waits[i], awaited, update)) continue;
        RoutineTask& task = *tasks[i];
        if (!task.stopped && (update ? IsOver(task) : task.wait.kind == awaited)) Resume(task);
    }
    if (moment != Moment::endOfFrame) return;
    size_t kept = 0;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (waits[i].stopped) continue;
        tasks[kept] = std::move(tasks[i]);
        waits[kept++] = waits[i];
    }
    tasks.resize(kept);
    waits.resize(kept);
}

void Routines::StopAll() {
    waits.clear();
    for (const auto& task : std::exchange(tasks, {})) task->Stop();
}
