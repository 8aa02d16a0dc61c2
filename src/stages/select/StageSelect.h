#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "stages/run/StageType.h"

/// Where the player picks a stage and the difficulty that the next run is played on.
class StageSelect {
public:
    /// The difficulty of the next run and of the one being played.
    static inline Difficulty difficulty = Difficulty::easy;
    /// The colour of each difficulty's name, by its index.
    static inline const std::array<Color, static_cast<size_t>(Difficulty::count)> difficultyColors{
        Color{0, 1, 1, 1}, Color{1, 235 / 255.f, 4 / 255.f, 1}, Color{1, 0, 0, 1}, Color{1, 0, 1, 1}};

    static int DifficultyIndex() { return static_cast<int>(difficulty); }
    static std::string DifficultyName();
    /// The difficulty of that name, in any letter case; none for another name.
    static std::optional<Difficulty> ParseDifficulty(const std::string& name);
};
