#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// One measured number under its key in the report, such as "save_ms", and the most that it may be.
struct Figure {
    std::string key;
    double value = 0;
    std::optional<double> limit;
};

/// A measurement that `make bench` takes. Each runs in a process of its own, so it may launch the game.
struct Benchmark {
    using Function = std::vector<Figure> (*)();

    static std::map<std::string, Function>& All();
    /// The middle one of the times that `work` takes, after a few runs to warm up.
    static double MedianMilliseconds(int runs, const std::function<void()>& work);
};

/// Stands before the body of a benchmark, which returns its figures.
#define BENCHMARK(Name)                                                                                 \
    static std::vector<Figure> Name();                                                                  \
    [[maybe_unused]] static const bool registered##Name = Benchmark::All().emplace(#Name, Name).second; \
    static std::vector<Figure> Name()
