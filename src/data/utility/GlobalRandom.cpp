/*
 * Hands out one shared generator, which a running stage replaces with its own seeded one, and
 * keeps a running sum per key that turns a long run of misses into a sure hit.
 */
#include "data/utility/GlobalRandom.h"

#include <map>
#include <optional>

namespace {

std::map<std::string, double> guaranteedRandom;
std::optional<Random> stage;
int stageStream = 0;

}  // namespace

Random& GlobalRandom::Generator() {
    static Random random = Random::FromClock();
    return stage ? *stage : random;
}

int GlobalRandom::BeginStage(int64_t seed) {
    stage.emplace(seed);
    return ++stageStream;
}

void GlobalRandom::EndStage(int stream) {
    // With streams 1 and 2 begun, ending 1 does nothing and ending 2 returns to the shared
    // generator.
    if (stream == stageStream) stage.reset();
}

double GlobalRandom::GuaranteeRandom(const std::string& guaranteeKey, float target, float guaranteeTrigger) {
    const double roll = Generator().NextDouble();
    double& accumulated = guaranteedRandom[guaranteeKey];
    accumulated += target;
    // With a target of 0.25 and a trigger of 1, three calls return their roll and the fourth
    // returns 1.
    if (accumulated < guaranteeTrigger) return roll;
    accumulated = 0;
    return 1;
}

void GlobalRandom::ResetGuaranteeRandom(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) guaranteedRandom[key] = 0;
}

std::string GlobalRandom::RandomString(int length) {
    constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()-=_+,.<>:;";
    std::string text;
    for (int i = 0; i < length; ++i) text += Generator().Pick(characters);
    return text;
}
