/*
 * Pins down the random stream and the bounds of ranges, so that seeded sequences stay the same.
 */
#include <set>

#include <gmock/gmock.h>

#include "platform/core/Random.h"

TEST(Random, TheStreamNeverChanges) {
    Random random;
    random.SetState(0);
    EXPECT_EQ(random.NextBits(), 0xE220A8397B1DCDAF);
    // A seed is mixed once before use, whereas SetState stores its value as it is; hence the state
    // here equals the first output above.
    EXPECT_EQ(Random(0).State(), 0xE220A8397B1DCDAF);
    EXPECT_NE(Random(-5).Next(), Random(5).Next());
}

TEST(Random, RangesKeepTheirBoundsInEitherOrder) {
    Random random(7);
    std::set<int> up, down;
    for (int i = 0; i < 200; ++i) {
        // The first bound is included and the second is not, whichever is larger: (-1, 2) gives -1
        // to 1, and (2, -1) gives 0 to 2.
        up.insert(random.Range(-1, 2));
        down.insert(random.Range(2, -1));
        EXPECT_THAT(random.Range(3.0f, -2.0f), testing::AllOf(testing::Ge(-2), testing::Le(3)));
    }
    EXPECT_THAT(up, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(down, testing::ElementsAre(0, 1, 2));
    // Equal bounds leave an empty range, and the bound itself is returned.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_THROW(random.Pick(std::vector<int>()), std::out_of_range);
}
