/*
 * Checks angles, smooth following and curves against values worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/core/Curve.h"
#include "platform/core/Math.h"

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    // At 90 degrees about x, the other two axes turn the same way, so many angle triples fit and
    // this one must be chosen. 350 must not come back as -10.
    for (const Vec3& angles : {Vec3(0, 180, 0), Vec3(0, 0, 270), Vec3(30, 45, 60), Vec3(90, 20, 0), Vec3(0, 180, 350)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x << " " << angles.y;
    }
}

TEST(Math, AnglesTurnTheShortWay) {
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(10, 350), -20);
    // Both ways are equally long here, and the positive one is taken.
    EXPECT_EQ(DeltaAngle(180, 0), 180);
}

TEST(Math, ASmoothFollowArrivesWithoutOvershootingAndATimeOfNothingJumps) {
    Vec3 velocity(0);
    // A smoothing time of zero goes straight to the target and must not divide by it.
    EXPECT_EQ(SmoothDamp(Vec3(0), Vec3(4, 0, 2), velocity, 0, 0.02f), Vec3(4, 0, 2));
    EXPECT_EQ(velocity, Vec3(0));

    float position = 0;
    // SmoothDamp keeps its state here between calls, so the same variable must be passed each
    // time.
    float speed = 0;
    float halfway = -1;
    // 100 steps of 0.02 s make 2 s, four times the smoothing time.
    for (int step = 1; step <= 100; ++step) {
        const float next = SmoothDamp(position, 10.0f, speed, 0.5f, 0.02f);
        ASSERT_GE(next, position) << step;
        ASSERT_LE(next, 10) << step;
        position = next;
        if (halfway < 0 && position >= 5) halfway = step * 0.02f;
    }
    EXPECT_NEAR(position, 10, 0.1f);
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.5f);
}

TEST(Math, ACurveRunsStraightBetweenItsKeysAndLevelBeyondThem) {
    // Pairs of time and value. At 3 the curve is halfway from 3 down to -1, which gives 1.
    const Curve curve = TextForm<Curve>::Parse("0 1, 2 3, 4 -1");
    const std::pair<float, float> cases[] = {{-5, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 1}, {4, -1}, {9, -1}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_EQ(TextForm<Curve>::Parse("0.5").Evaluate(7), 0.5f);
    // Keys must come in order of time.
    EXPECT_ANY_THROW(TextForm<Curve>::Parse("2 0, 1 0"));
}
