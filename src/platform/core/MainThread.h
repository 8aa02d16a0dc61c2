#pragma once

#include <functional>

/// The way from other threads to the one that runs the frames.
namespace MainThread {

bool IsCurrent();
/// Queues work for the next `Drain`. Any thread may call it.
void Post(std::function<void()> work);
/// Runs, in order, what was posted before this call. The frame loop calls it once a frame.
void Drain();

}  // namespace MainThread
