/*
 * Checks how log lines reach listeners: from other threads, from listeners that fail, and from
 * exceptions caught by Log::Guard.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "support/LogCapture.h"

TEST(Log, LinesOfOtherThreadsWaitForTheMainThread) {
    LogCapture log;
    // Joined first, so the line has surely been logged and is held back only until Drain.
    std::thread([] { Log::Warning("from afar"); }).join();
    EXPECT_THAT(log.messages, testing::IsEmpty());
    MainThread::Drain();
    EXPECT_THAT(log.messages, testing::ElementsAre("from afar"));
}

TEST(Log, AListenerThatLogsOrThrowsDoesNotReenter) {
    // Logging from a listener would call it again without end. Its own line is therefore not
    // passed on, and its exception must not keep "first" from the capture.
    const int failing = Log::Listen([](const LogLine&) {
        Log::Error("cannot write");
        throw std::runtime_error("still cannot");
    });
    LogCapture log;
    Log::Error("first");
    Log::Unlisten(failing);
    EXPECT_THAT(log.messages, testing::ElementsAre("first"));
}

// Kept out of line so that it has a stack frame of its own to be found by name.
[[gnu::noinline]] void ThrowFromDeepInside() {
    throw std::runtime_error("deep");
}

TEST(Log, AnExceptionNamesWhereItWasThrown) {
    std::string stack;
    // The stack must be that of the throw, although the line is logged after the exception has
    // left the function.
    const int listener = Log::Listen([&](const LogLine& line) { stack = line.stack; });
    EXPECT_FALSE(Log::Guard(ThrowFromDeepInside));
    Log::Unlisten(listener);
    EXPECT_THAT(stack, testing::HasSubstr("ThrowFromDeepInside"));
}
