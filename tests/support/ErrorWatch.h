#pragma once

#include <string>
#include <vector>

/// Fails the test on every error line or exception that it was not told of.
class ErrorWatch {
public:
    ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ~ErrorWatch();

    /// From now on lines that hold `piece` pass, and at least one must come.
    void Expect(std::string piece) { known.push_back({std::move(piece), true}); }
    /// From now on lines that hold `piece` pass.
    void Allow(std::string piece) { known.push_back({std::move(piece), false}); }

private:
    struct Known {
        std::string piece;
        bool awaited;
    };

    std::vector<Known> known;
    int listener;
};
