/*
 * Turns an ABC tune into a levelled stereo loop. ConvertToMidi runs abc2midi as a child process
 * and turns the complaints in its log into one exception. Orchestra then plays the MIDI file
 * through FluidSynth, block by block and without a sound device, and folds the last ringing notes
 * into the start. RenderTune joins the steps and refuses a tune that comes out silent.
 */
#include "bake/sounds/Tune.h"

#include <fstream>
#include <memory>
#include <regex>
#include <stdexcept>

#include <fcntl.h>
#include <fluidsynth.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr float musicDecibels = -23;
constexpr float loudnessSeconds = 3;
constexpr float ringSeconds = 3;
constexpr float longestSeconds = 600;
constexpr int ticksPerEighth = 240;
/// The synthesizer looks for new notes once in so many frames.
constexpr size_t blockFrames = 64;

// An owning pointer for a C library's object, with the function that frees it built into the type.
template <class T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

/// Runs a program with all its output going to a file. True when it reports success.
bool Run(std::vector<std::string> arguments, const fs::path& output) {
    std::vector<char*> pointers;
    // These point into `arguments`, which therefore has to live until the program is spawned. The
    // list must end in a null pointer.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Errors follow the output into the file, so this has to come after the file is opened.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    int status = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // `status` first holds the result of the spawn, then that of the wait, where 0 means a normal
    // exit with code 0.
    return status == 0 && waitpid(child, &status, 0) == child && status == 0;
}

void ConvertToMidi(const fs::path& abcFile, const fs::path& midiFile) {
    const fs::path logFile = fs::path(midiFile).replace_extension(".log");
    // With the old file gone, the check for its existence below can only find a new one.
    fs::remove(midiFile);
    const bool ran = Run({"abc2midi", abcFile, "-o", midiFile}, logFile);

    const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*))");
    std::string errors;
    std::ifstream log(logFile);
    for (std::string line; std::getline(log, line);) {
        if (std::smatch match; std::regex_search(line, match, complaint)) {
            errors += fmt::format("{}:{}: {}\n", abcFile.string(), match[1].matched ? match.str(1) : "1", match.str(2));
        }
    }
    if (!errors.empty()) throw std::runtime_error(errors);
    if (!ran || !fs::exists(midiFile)) throw std::runtime_error(abcFile.string() + ":1: abc2midi made no tune of it");
}

/// Plays a MIDI file into memory.
class Orchestra {
public:
    explicit Orchestra(const fs::path& midiFile) {
        // The synthesizer takes its sample rate when it is created, so the settings come first.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", Samples::rate);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
        fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
        synth.reset(new_fluid_synth(settings.get()));
        if (fluid_synth_sfload(synth.get(), SOUND_FONT, 1) == FLUID_FAILED) {
            throw std::runtime_error(SOUND_FONT ": not a sound font");
        }
        player.reset(new_fluid_player(synth.get()));
        fluid_player_add(player.get(), midiFile.c_str());
        fluid_player_play(player.get());
    }

    Samples PlayLoop() {
        // FluidSynth loads the file while it renders the first block, so the length in ticks is
        // unknown before.
        PlayBlock();
        // A track ends a few ticks after its last beat.
        const int lastTick = fluid_player_get_total_ticks(player.get()) / ticksPerEighth * ticksPerEighth;
        while (fluid_player_get_current_tick(player.get()) < lastTick &&
               sound.Frames() < Samples::FramesIn(longestSeconds)) {
            PlayBlock();
        }
        const size_t loopFrames = sound.Frames();
        while (sound.Frames() < loopFrames + Samples::FramesIn(ringSeconds)) PlayBlock();
        // The notes that rang on past the loop's end are mixed into its beginning.
        sound.FoldIntoLoop(loopFrames);
        return std::move(sound);
    }

private:
    void PlayBlock() {
        const size_t start = sound.values.size();
        sound.values.resize(start + 2 * blockFrames);
        // Taken after the resize, which may move the values. Left and right start one value apart
        // and advance by two, which interleaves them.
        float* block = &sound.values[start];
        fluid_synth_write_float(synth.get(), blockFrames, block, 0, 2, block, 1, 2);
    }

    // Members are destroyed in reverse order: the player before its synthesizer, and that before
    // its settings.
    Handle<fluid_settings_t, delete_fluid_settings> settings{new_fluid_settings()};
    Handle<fluid_synth_t, delete_fluid_synth> synth;
    Handle<fluid_player_t, delete_fluid_player> player;
    Samples sound{2};
};

}  // namespace

Samples RenderTune(const fs::path& abcFile, const fs::path& midiFile) {
    constexpr float faintest = 1e-4f;
    ConvertToMidi(abcFile, midiFile);
    Samples tune = Orchestra(midiFile).PlayLoop();
    // This has to precede Level, which divides by the peak.
    if (tune.Peak() < faintest) throw std::runtime_error(abcFile.string() + ":1: the tune is silent");
    tune.Level(musicDecibels, loudnessSeconds);
    return tune;
}
