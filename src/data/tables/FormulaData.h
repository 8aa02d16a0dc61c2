#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Expression.h"
#include "platform/core/types/Type.h"

/// A row of "Formula Data": a growth curve of the game, written as arithmetic.
class FormulaData {
public:
    static void Describe(Type<FormulaData>& type);

    /// The formula's value with `lv` and `bv` set. Throws when there is no such formula, when it does not name `lv`, or
    /// when it does not name `bv` although `baseValue` is not 0.
    static double GetFormulaValue(std::string_view id, float lv, float baseValue = 0);
    /// The same with any parameters; those that the formula does not name are ignored.
    static double GetCustomFormulaValue(std::string_view id, const Expression::Parameters& parameters);

    std::string id;
    std::string formula;

private:
    static const Expression& Parsed(std::string_view id);

    std::shared_ptr<const Expression> parsed;
};
