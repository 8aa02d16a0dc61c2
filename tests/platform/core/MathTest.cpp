#include "platform/core/Math.h"

#include <gtest/gtest.h>

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    for (const Vec3 angles : {Vec3(0, 180, 0), Vec3(0, 0, 270), Vec3(30, 45, 60), Vec3(90, 20, 0), Vec3(0, 180, 350)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x << " " << angles.y;
    }
}

TEST(Math, AnglesTurnTheShortWay) {
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_EQ(DeltaAngle(180, 0), 180);
}
