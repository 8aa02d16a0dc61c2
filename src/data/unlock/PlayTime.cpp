/*
 * Adds the real seconds since the last tick to the save's play time, about once a second.
 */
#include "data/unlock/PlayTime.h"

#include "data/hub/DataStorage.h"
#include "platform/core/Time.h"

REGISTER_TYPE(PlayTime);

namespace {

constexpr float tickSeconds = 1;

}  // namespace

void PlayTime::Describe(Type<PlayTime>&) {}

void PlayTime::OnStart() {
    StartRoutine(Counting());
}

Routine PlayTime::Counting() {
    while (true) {
        Tick();
        co_await Wait::RealSeconds(tickSeconds);
    }
}

void PlayTime::Tick() {
    // Without a record the time waits for the next one.
    if (!DataStorage::currentData) return;
    const double now = Time::RealNow();
    // `lastTime` starts at 0, so a first tick at second 4 adds the 4 seconds since launch.
    DataStorage::currentData->playTime += TimeSpan::FromSeconds(now - lastTime);
    lastTime = now;
}
