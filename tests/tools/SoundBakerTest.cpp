/*
 * Feeds short recipes and a small tune, written out as text, to the sound baker's parser and
 * renderers, and measures the samples that come back. Pitch, loudness, peak and length are checked
 * within tolerances, and mistakes by the message of the exception, which must name the file and
 * line.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "bake/sounds/Synthesizer.h"
#include "bake/sounds/Tune.h"
#include "support/TempFolder.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::vector<Recipe> Parse(const std::string& text) {
    std::istringstream lines(text);
    return Recipe::Parse(lines, "test.sound");
}

// Counts the upward crossings of zero and divides by the time. Over 0.4 seconds one crossing more
// or less shifts the result by 2.5 Hz, which the tolerance of 3 allows. The sound must reach past
// `to`, since at() throws beyond the end.
float Hertz(const Samples& sound, float from, float to) {
    int rises = 0;
    for (size_t i = Samples::FramesIn(from); i < Samples::FramesIn(to); ++i) {
        rises += sound.values.at(i) <= 0 && sound.values.at(i + 1) > 0;
    }
    return rises / (to - from);
}

TEST(SoundBaker, PlaysNotesAtTheirPitchesAndTimes) {
    // An octave above A3 (220 Hz) is 440 Hz, C#5 is about 554 Hz, and 1000 is plain hertz. Notes
    // start every half second, and the measured spans keep 0.05 seconds clear of each change.
    const auto recipes =
        Parse("define tone sine root=A3 length=0.5 step=0.5 # low\nsound scale\n tone pitch=+12,C#5,1000");
    ASSERT_EQ(recipes.size(), 1);
    const Samples sound = Synthesize(recipes[0]);
    EXPECT_NEAR(Hertz(sound, 0.05f, 0.45f), 440, 3);
    EXPECT_NEAR(Hertz(sound, 0.55f, 0.95f), 554, 3);
    EXPECT_NEAR(Hertz(sound, 1.05f, 1.45f), 1000, 3);
}

TEST(SoundBaker, LevelsFaintAndLoudRecipesAlikeWithoutClipping) {
    const auto recipes = Parse(
        "sound faint\n sine gain=0.01\nsound loud\n square gain=10\n saw gain=10\n"
        "sound spike level=3\n noise length=0.005");
    EXPECT_NEAR(Synthesize(recipes[0]).Loudness(0.1f), Synthesize(recipes[1]).Loudness(0.1f), 0.5f);
    for (const Recipe& recipe : recipes) EXPECT_LT(Synthesize(recipe).Peak(), 0.8f) << recipe.name;
}

TEST(SoundBaker, ALoopEndsWhereItBegins) {
    // At 200 Hz, 0.503 seconds hold 100.6 waves, so a plain cut would end partway through a wave
    // and jump at the seam.
    const Samples hum = Synthesize(Parse("sound hum loop=0.503\n sine pitch=200 length=1 attack=0.1 hold=0.5")[0]);
    EXPECT_EQ(hum.Frames(), Samples::FramesIn(0.503f));
    EXPECT_NEAR(hum.values.back(), hum.values.front(), hum.Peak() * 0.04f);
}

TEST(SoundBaker, NamesTheLineOfAMistakeInARecipe) {
    // Blank lines count towards the line number, and a sound without layers is reported at its own
    // heading, not at the line after it.
    const std::pair<const char*, const char*> cases[] = {
        {"sound a\n sinus", "test.sound:2: unknown wave \"sinus\""},
        {"\n\nsine lenght=1", "test.sound:3: unknown setting \"lenght\""},
        {"sine pitch=440>", "test.sound:1: \"\" is not a number"},
        {"sine length=-1", "test.sound:1: \"-1\" is not a number from"},
        {"sound a\n sine\nsound a\n sine", "test.sound:3: a second sound"},
        {"sound a\nsound b\n sine", "test.sound:1: the sound \"a\" has no layers"},
        {"sound ../a\n sine", "test.sound:1: \"../a\" is not a name"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Parse(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(SoundBaker, ATuneLastsExactlyItsBarsAndAShortBarIsAnError) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "tune.abc";
    const auto render = [&](const char* notes) {
        std::ofstream(file) << "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|GABc|\n" << notes;
        return RenderTune(file, file.string() + ".mid");
    };
    EXPECT_NEAR(render("c2 z2|\n").Frames(), Samples::FramesIn(6), Samples::FramesIn(0.005f));
    EXPECT_THAT([&] { render("cBA|GFED|C4|\n"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(file.string() + ":8: Track 0 Bar 2 has 3")));
}

}  // namespace
