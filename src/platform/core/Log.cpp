#include "platform/core/Log.h"

#include <cstdio>

void Log::Write(LogLevel level, std::string message) {
    if (level != LogLevel::info) fmt::print(stderr, "{}\n", message);
}
