#pragma once

#include <string_view>

/// A function that runs once before the first scene loads. Hooks run by rising order, and by name within one order.
class StartupHook {
public:
    StartupHook(std::string_view name, void (*run)(), int order = 0);

private:
    friend class Application;

    static void RunAll();
};

/// Stands in a class's source file: `STARTUP_HOOK(Logger, OnRun)`, or with an order, `STARTUP_HOOK(Logger, OnRun,
/// -10)`.
#define STARTUP_HOOK(Class, Function, ...) \
    static const StartupHook hook##Class##Function(#Class "::" #Function, &Class::Function __VA_OPT__(, ) __VA_ARGS__)
