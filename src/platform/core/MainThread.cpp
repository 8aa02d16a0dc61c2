/*
 * Carries work from other threads to the main one through a single queue under a mutex.
 */
#include "platform/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace {

std::thread::id MainId() {
    static const std::thread::id id = std::this_thread::get_id();
    return id;
}

// Statics are made on the main thread, before there is another.
[[maybe_unused]] const std::thread::id settledAtStart = MainId();

constinit std::mutex mutex;
constinit std::vector<std::function<void()>> queue;

}  // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == MainId();
}

void MainThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> due;
    {
        // The lock covers only the swap, so work may itself call `Post` without a deadlock; what
        // it posts waits for the next drain.
        const std::scoped_lock lock(mutex);
        due.swap(queue);
    }
    for (const auto& work : due) Log::Guard(work);
}
