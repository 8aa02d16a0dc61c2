#include "progression/gacha/GeneratorGacha.h"

void GeneratorGacha::Describe(Type<GeneratorGacha>& type) {
    type.Field("seed", &GeneratorGacha::seed).AsText();
    type.Field("count", &GeneratorGacha::count).AsText();
    type.Field("guaranteeCount", &GeneratorGacha::guaranteeCount).AsText();
}
