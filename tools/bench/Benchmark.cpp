/*
 * Keeps the registry of benchmarks and times repeated work.
 */
#include "bench/Benchmark.h"

#include <algorithm>
#include <chrono>

std::map<std::string, Benchmark::Function>& Benchmark::All() {
    // Created on first use, because benchmarks register during static initialization, whose order
    // across files is not fixed.
    static std::map<std::string, Function> all;
    return all;
}

double Benchmark::MedianMilliseconds(int runs, const std::function<void()>& work) {
    for (int run = 0; run < runs / 10; ++run) work();
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // For an even number of runs, this is the upper of the middle two.
    return times.at(times.size() / 2);
}
