/*
 * Checks that formulas are parsed once by the constructor, which throws on bad text, and can then
 * be evaluated repeatedly with different parameters.
 */
#include <gmock/gmock.h>

#include "platform/core/Expression.h"

TEST(Expression, FollowsTheRulesOfArithmetic) {
    // Powers group from the right, so 2^3^2 is 2^9, and bind tighter than the minus in -2^2.
    // Halves round to even: 2 + 4 = 6.
    const std::pair<const char*, double> cases[] = {
        {"2^3^2", 512},     {"-2^2", -4}, {"2^-1", 0.5},          {"1+2*(3-1)/8", 1.5}, {"round(2.5)+round(3.5)", 6},
        {"ceiling(PI)", 4}, {"ln(e)", 1}, {"max(1,min(5,3))", 3}, {"floor(rnd())", 0}};
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(Expression(text).Evaluate(), value) << text;
    const Expression draw("rnd()");
    EXPECT_NE(draw.Evaluate(), draw.Evaluate());
}

TEST(Expression, ParametersReturnToZeroBetweenCalls) {
    const Expression formula("bv + lv * 10 + evolve");
    EXPECT_TRUE(formula.Names("evolve"));
    // "e" occurs as a letter in "evolve", but only whole names count.
    EXPECT_FALSE(formula.Names("e"));
    // 5 + 2 * 10 + 0: evolve is not given and counts as zero, and the unknown foo is ignored. The
    // next call would also give 25 if bv were kept.
    EXPECT_EQ(formula.Evaluate({{"lv", 2}, {"bv", 5}, {"foo", 9}}), 25);
    EXPECT_EQ(formula.Evaluate({{"lv", 2}}), 20);
}

TEST(Expression, RefusesWhatIsNoFormula) {
    for (const char* text : {"", "1 +", "(lv", "lv = 3", "1,5", "exp(1)"}) {
        EXPECT_THROW(Expression{text}, ExpressionError) << text;
    }
}
