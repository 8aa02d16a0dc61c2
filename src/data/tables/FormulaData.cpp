/*
 * Looks up a formula by id in the main tables, parses it at its first use and evaluates it with
 * the given parameters. The parsed form stays in the row, so tables that replace these bring rows
 * that are parsed afresh.
 */
#include "data/tables/FormulaData.h"

#include "data/tables/SHVAsset.h"

REGISTER_SHEET(main, "Formula Data", FormulaData);

void FormulaData::Describe(Type<FormulaData>& type) {
    type.Field("id", &FormulaData::id);
    type.Field("formula", &FormulaData::formula);
}

double FormulaData::GetFormulaValue(std::string_view id, float lv, float baseValue) {
    const Expression& expression = Parsed(id);
    const auto require = [&](std::string_view parameter) {
        if (!expression.Names(parameter))
            throw ExpressionError(fmt::format("The formula {} must use {}", id, parameter));
    };
    require("lv");
    // A base value that the formula would ignore is an error; 0 passes without `bv`.
    if (baseValue != 0) require("bv");
    return expression.Evaluate({{"lv", lv}, {"bv", baseValue}});
}

double FormulaData::GetCustomFormulaValue(std::string_view id, const Expression::Parameters& parameters) {
    return Parsed(id).Evaluate(parameters);
}

const Expression& FormulaData::Parsed(std::string_view id) {
    const auto row = SHVAsset::Main().GetFromSheet<FormulaData>(id);
    if (!row) throw ExpressionError(fmt::format("\"Formula Data\" has no row {}", id));
    if (!row->parsed) row->parsed = std::make_shared<Expression>(row->formula);
    // The tables hold the row too, so the reference outlives `row`, but it must not be kept across
    // a change of tables.
    return *row->parsed;
}
