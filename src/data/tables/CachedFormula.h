#pragma once

#include <cstdint>
#include <string_view>

/// A formula of "Formula Data" that keeps its last value, and evaluates again only when the level, the base value or
/// the tables change: for the values that the game asks for every frame.
class CachedFormula {
public:
    /// `id` must outlive the cache, as a literal does.
    explicit CachedFormula(std::string_view id) : id(id) {}

    /// As `FormulaData::GetFormulaValue`, and throwing as it does.
    double Value(float lv, float baseValue);

private:
    std::string_view id;
    bool known = false;
    uint64_t revision = 0;
    float level = 0;
    float base = 0;
    double value = 0;
};
