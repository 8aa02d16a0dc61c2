#include "stages/select/StageSelect.h"

#include "platform/core/EnumNames.h"

std::string StageSelect::DifficultyName() {
    return std::string(EnumName(difficulty));
}

std::optional<Difficulty> StageSelect::ParseDifficulty(const std::string& name) {
    const std::optional<Difficulty> parsed = ParseEnum<Difficulty>(name, true);
    if (parsed == Difficulty::count) return std::nullopt;
    return parsed;
}
