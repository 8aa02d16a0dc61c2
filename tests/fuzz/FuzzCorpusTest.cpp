#include "fuzz/FuzzTarget.h"
#include "platform/assets/AssetFiles.h"
#include "platform/storage/Files.h"
#include "support/Game.h"

using FuzzCorpus = HubTest;

// Each fuzz target takes the samples that seed its fuzzer, and the inputs that once found a fault in it, as the game
// would take them from outside.
TEST_F(FuzzCorpus, EveryTargetTakesItsSamples) {
    game.errors.Allow("");  // Bad input is logged.
    const std::filesystem::path corpus = AssetFiles::ProgramFolder() / "test-assets/fuzz";
    ASSERT_FALSE(FuzzTargets::All().empty());
    for (const FuzzTarget& target : FuzzTargets::All()) {
        int samples = 0;
        for (const auto& file : std::filesystem::directory_iterator(corpus / target.name)) {
            ++samples;
            EXPECT_NO_THROW(target.take(Files::Read(file.path()))) << file.path();
        }
        EXPECT_GT(samples, 0) << target.name;
    }
}
