/*
 * Turns a formula into a muParser program whose variables are slots in a map, and evaluates it by
 * filling those slots. The constructor refuses foreign signs, defines the language, takes the
 * names left over as parameters and runs the formula once, so that syntax errors show up there and
 * not in `Evaluate`. `Evaluate` is const yet writes the slots, which all calls on one `Expression`
 * share.
 */
#include "platform/core/Expression.h"

#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>
#include <muParser.h>

#include "platform/core/Random.h"

namespace {

// The parser also knows assignment, comparison and conditions, which are no part of our formulas.
constexpr std::string_view foreignSigns = "=<>!&|?:\"";

void DefineLanguage(mu::Parser& parser) {
    // muParser brings constants and functions of its own. Both sets are cleared before ours are
    // defined, so a name such as `_pi` is a parameter here.
    parser.ClearConst();
    parser.DefineConst("PI", std::numbers::pi);
    parser.DefineConst("e", std::numbers::e);

    const std::pair<const char*, double (*)(double)> functions[] = {
        {"sqrt", std::sqrt},    {"abs", std::fabs},        {"ln", std::log},    {"floor", std::floor},
        {"ceiling", std::ceil}, {"round", std::nearbyint}, {"sin", std::sin},   {"cos", std::cos},
        {"tan", std::tan},      {"asin", std::asin},       {"acos", std::acos}, {"atan", std::atan}};
    parser.ClearFun();
    for (const auto& [name, function] : functions) parser.DefineFun(name, function);
    parser.DefineFun("atan2", +[](double y, double x) { return std::atan2(y, x); });
    parser.DefineFun("min", +[](const double* all, int count) { return *std::min_element(all, all + count); });
    parser.DefineFun("max", +[](const double* all, int count) { return *std::max_element(all, all + count); });
    // The false marks the call as not constant, so that muParser does not fold it into a single
    // number.
    parser.DefineFun("rnd", +[] { return Random::Shared().NextDouble(); }, false);
    // Regrouped terms round differently, and callers cut the results to whole numbers.
    parser.EnableOptimizer(false);
}

}  // namespace

struct Expression::Program {
    mu::Parser parser;
    // The parser keeps the addresses of these values. Map nodes stay put when others are added,
    // and the `Program` stays put when its `Expression` is moved.
    std::map<std::string, double, std::less<>> parameters;
};

Expression::Expression(const std::string& text) : program(std::make_unique<Program>()) {
    const auto fail = [&](std::string_view why) {
        throw ExpressionError(fmt::format("Formula \"{}\": {}", text, why));
    };
    if (const size_t at = text.find_first_of(foreignSigns); at != text.npos)
        fail(fmt::format("unexpected {}", text[at]));

    mu::Parser& parser = program->parser;
    // The trial run below may call rnd(). Putting this copy back afterwards keeps the mere reading
    // of a formula from shifting later random numbers.
    const Random unspent = Random::Shared();
    try {
        DefineLanguage(parser);
        parser.SetExpr(text);
        // Also gives names that are not defined yet: "2*x+PI" yields only x, because PI is a
        // constant by now.
        const mu::varmap_type named = parser.GetUsedVar();
        for (const auto& [name, address] : named) parser.DefineVar(name, &program->parameters[name]);
        parser.Eval();  // Compiles it.
    } catch (const mu::ParserError& error) {
        fail(error.GetMsg());
    }
    Random::Shared() = unspent;
    // muParser accepts "1, 2" and counts two results.
    if (parser.GetNumResults() != 1) fail("a comma outside a function");
}

Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
Expression::~Expression() = default;

bool Expression::Names(std::string_view parameter) const {
    return program->parameters.contains(parameter);
}

double Expression::Evaluate(const Parameters& parameters) const {
    // The slots still hold the values of the last call, which would otherwise stand in for
    // parameters not given now.
    for (auto& [name, value] : program->parameters) value = 0;
    for (const auto& [name, value] : parameters) {
        if (const auto slot = program->parameters.find(name); slot != program->parameters.end()) slot->second = value;
    }
    return program->parser.Eval();
}
