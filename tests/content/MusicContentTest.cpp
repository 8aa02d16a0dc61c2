/*
 * Checks each tune listed under music from two sides: its ABC text must declare voices, chords and
 * drums, and its .ogg recording must be long enough, unclipped and audible. Measure reduces a
 * recording to a Level, and the test keeps the levels by path. The comparison between tunes waits
 * for a second loop, because the median that it uses needs the level of every tune.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "platform/assets/AssetFiles.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/VorbisReader.h"
#include "platform/storage/Files.h"
#include "support/Game.h"

using Content = BareGameTest;

namespace {

/// The level of the loudest three seconds, in decibels of full scale, and the highest sample.
struct Level {
    // Lower than any level that Measure computes, so a recording shorter than the window keeps it
    // and fails the audibility check.
    double loudest = -200;
    int peak = 0;
};

Level Measure(const std::filesystem::path& file) {
    VorbisReader reader(file);
    const std::vector<int16_t> samples = reader.Read(600);
    // Counts the samples of all channels together: 44100 Hz in stereo gives 264600.
    const size_t window = static_cast<size_t>(reader.Rate()) * reader.Channels() * 3;
    Level level;
    double energy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double value = samples[i] / 32768.0;
        energy += value * value;
        // Dropping the sample that leaves the window keeps a running sum, so each step costs the
        // same whatever the window's length.
        if (i >= window) energy -= std::pow(samples[i - window] / 32768.0, 2);
        // The small addend keeps the logarithm finite: pure silence reads -120 dB.
        if (i + 1 >= window) level.loudest = std::max(level.loudest, 10 * std::log10(energy / window + 1e-12));
        level.peak = std::max(level.peak, std::abs(static_cast<int>(samples[i])));
    }
    return level;
}

}  // namespace

TEST_F(Content, EveryTunePlaysHalfAMinuteBeforeItLoopsWithMelodyChordsBassAndDrumsAndNoneIsLouderThanTheRest) {
    const std::vector<std::string> tunes = AssetFiles::List("music", ".abc");
    ASSERT_GE(tunes.size(), 11u) << "title, menu, three chapters, boss, lodge, roguelike and the moods";
    std::map<std::string, Level> levels;
    for (const std::string& path : tunes) {
        SCOPED_TRACE(path);
        const std::string abc = Files::Read(*AssetFiles::Locate(path + ".abc"));
        std::set<std::string> voices;
        const std::regex voice(R"((?:^|\n)V:(\d+))");
        for (auto it = std::sregex_iterator(abc.begin(), abc.end(), voice); it != std::sregex_iterator(); ++it)
            voices.insert((*it)[1]);
        EXPECT_GE(voices.size(), 3u) << "a melody, a harmony and a bass";
        EXPECT_TRUE(std::regex_search(abc, std::regex(R"("[A-G][#b]?(m|7|maj7|m7|dim|sus4)?")"))) << "chords";
        EXPECT_NE(abc.find("%%MIDI drumon"), std::string::npos) << "drums";
        EXPECT_GE(Assets::Load<AudioClip>(path)->Length(), 30) << "seconds before it loops";
        levels[path] = Measure(*AssetFiles::Locate(path + ".ogg"));
        EXPECT_LT(levels[path].peak, 32000) << "it clips";
        EXPECT_GT(levels[path].loudest, -40) << "hardly heard";
    }
    std::vector<double> loudness;
    for (const auto& [path, level] : levels) loudness.push_back(level.loudest);
    std::ranges::sort(loudness);
    // The median, unlike a mean, is hardly moved by one tune that is far too loud.
    const double middle = loudness[loudness.size() / 2];
    for (const auto& [path, level] : levels) EXPECT_NEAR(level.loudest, middle, 3) << path << " beside the rest";
}
