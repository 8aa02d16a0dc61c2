#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An arithmetic formula, parsed once: numbers, + - * / ^, parentheses, the constants PI and e, the functions sqrt,
/// abs, ln, floor, ceiling, round, sin, cos, tan, asin, acos, atan, atan2, min, max and rnd, and any other name as a
/// parameter. ^ binds to the right and tighter than a leading minus, round takes halves to even, rnd() is in [0, 1).
class Expression {
public:
    using Parameters = std::vector<std::pair<std::string_view, double>>;

    /// Throws `ExpressionError` for a text that is no formula.
    explicit Expression(const std::string& text);
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

    bool Names(std::string_view parameter) const;
    /// A parameter that is not given is 0; one that the formula does not name is ignored.
    double Evaluate(const Parameters& parameters = {}) const;

private:
    struct Program;
    std::unique_ptr<Program> program;
};
