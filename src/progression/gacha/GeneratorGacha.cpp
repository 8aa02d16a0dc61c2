/*
 * Hands out a banner's random values by replaying its seeded stream up to the saved count.
 */
#include "progression/gacha/GeneratorGacha.h"

void GeneratorGacha::Describe(Type<GeneratorGacha>& type) {
    type.Field("seed", &GeneratorGacha::seed).AsText();
    type.Field("count", &GeneratorGacha::count).AsText();
    type.Field("guaranteeCount", &GeneratorGacha::guaranteeCount).AsText();
}

double GeneratorGacha::Next() {
    ++count;
    ++guaranteeCount;
    if (!random) {
        random.emplace(seed);
        countIndex = 0;
    }
    double drawn = -1;
    // With a saved count of 5, the first call raises it to 6, draws six values and returns the
    // sixth.
    while (countIndex < count) {
        drawn = random->NextDouble();
        ++countIndex;
    }
    return drawn;
}
