/*
 * Checks each logged error against the known pieces, and when destroyed fails the test for awaited
 * pieces that no line held.
 */
#include "support/ErrorWatch.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Text.h"

ErrorWatch::ErrorWatch() {
    listener = Log::Listen([this](const LogLine& line) {
        if (line.level < LogLevel::error) return;
        bool passes = false;
        for (Known& entry : known) {
            if (!Text::Contains(line.message, entry.piece)) continue;
            entry.awaited = false;
            passes = true;
        }
        if (!passes) ADD_FAILURE() << "Unexpected error: " << line.message << "\n" << line.stack;
    });
}

ErrorWatch::~ErrorWatch() {
    // Comes before Unlisten, so that errors logged during the drain still reach the listener and
    // can meet an expectation.
    MainThread::Drain();
    Log::Unlisten(listener);
    for (const Known& entry : known) {
        if (entry.awaited) ADD_FAILURE() << "No error line held \"" << entry.piece << "\"";
    }
}
