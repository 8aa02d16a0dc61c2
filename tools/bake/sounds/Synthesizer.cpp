/*
 * Turns a recipe into levelled mono sound. Synthesize lets AddLayer render the notes of each layer
 * and sum them into one mix, then applies echo, room and a high-pass to the whole. Within a note,
 * the Oscillator makes the raw wave, which is then driven, filtered, shaped by the envelope and
 * scaled. One random generator with a fixed seed passes through all the layers in turn, so
 * changing their order also changes their noise.
 */
#include "bake/sounds/Synthesizer.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
constexpr float effectDecibels = -17;
/// About the time over which the ear sums a sound's energy.
constexpr float loudnessSeconds = 0.1f;
constexpr float ringSeconds = 3;
constexpr float lowestHertz = 25;

/// Sounds one note of a layer, before its envelope.
class Oscillator {
public:
    Oscillator(const Layer& layer, std::minstd_rand& random) : layer(layer), random(random) {}

    float Next(float hertz, float progress) {
        // The step is the part of a cycle that one sample covers, about 0.01 at 440 Hz. The cap
        // keeps it below the half cycle at which a wave can no longer be represented.
        step = std::min(hertz / Samples::rate, 0.45f);
        // Adding up steps, instead of multiplying time by pitch, keeps the wave continuous while
        // the pitch slides.
        cycles += step;
        switch (layer.wave) {
            case Wave::sine: return Partial(1);
            // The arcsine of a sine runs straight between -turn / 4 and turn / 4, which the factor
            // brings to -1 and 1.
            case Wave::triangle: return std::asin(Partial(1)) * 4 / turn;
            // Two saws half a cycle apart differ by -1 in the first half and by 1 in the second.
            case Wave::square: return Saw(0) - Saw(0.5);
            case Wave::saw: return Saw(0);
            case Wave::noise: return Noise();
            case Wave::bell: return Bell(1 - progress);
            case Wave::voice: return Voice(progress);
        }
        return 0;
    }

private:
    // A partial at or above half the sample rate is left out, as it would fold back to a wrong
    // pitch. The one at 5.4 falls silent from about 4083 Hz.
    float Partial(double ratio) const { return step * ratio < 0.5 ? std::sin(turn * std::fmod(cycles * ratio, 1)) : 0; }

    float Noise() { return 2.0 * random() / std::minstd_rand::max() - 1; }

    /// The jump is rounded over two samples, which keeps high notes from aliasing.
    float Saw(double shift) const {
        const float phase = std::fmod(cycles + shift, 1);
        // phase / step is the number of samples since the jump. With a step of 0.01 and a phase of
        // 0.005, the plain -0.99 gains 0.5 squared and becomes -0.74.
        const float afterJump = std::max(1 - phase / step, 0.0f);
        const float beforeJump = std::max(1 - (1 - phase) / step, 0.0f);
        return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
    }

    /// The higher a partial, the sooner it dies.
    float Bell(float left) const {
        return Partial(1) + 0.35f * left * Partial(2) + 0.25f * std::pow(left, 4.0f) * Partial(3.01) +
               0.2f * std::pow(left, 10.0f) * Partial(5.4);
    }

    /// A buzz through the resonances of a mouth, over a pure tone that keeps it sweet.
    float Voice(float progress) {
        constexpr float mouthResonance = 4;
        const float buzz = Saw(0) + layer.breath * Noise();
        // The minus sign matches the fundamental of the rising saw, which is a negative sine too.
        float sound = -0.25f * Partial(1);
        for (int i : {0, 1}) {
            // The second formant gets twice the resonance of the first.
            mouth[i].Tune(layer.formants[i].At(progress) * layer.throat, mouthResonance * (i + 1));
            sound += mouth[i].Next(buzz).band;
        }
        return sound;
    }

    const Layer& layer;
    std::minstd_rand& random;
    double cycles = 0;
    float step = 0;
    std::array<Filter, 2> mouth;
};

// Retunes the filter for every sample, so that its frequency can slide, and keeps the one output
// that `kept` selects. Without points the note stays as it is.
void Sweep(Samples& note, const Slide& hertz, float resonance, float Filter::Bands::* kept) {
    if (hertz.points.empty()) return;
    Filter filter;
    for (size_t i = 0; i < note.values.size(); ++i) {
        filter.Tune(hertz.At(static_cast<float>(i) / note.values.size()), resonance);
        note.values[i] = filter.Next(note.values[i]).*kept;
    }
}

void ScaleToPeak(Samples& note, float peak) {
    // The floor avoids a division by zero when a note is silent.
    const float gain = peak / std::max(note.Peak(), 1e-9f);
    for (float& value : note.values) value *= gain;
}

float Envelope(const Layer& layer, float time) {
    const float rise = std::min(time / layer.attack, 1.0f);
    // `hold` is the share of the length before the fall begins. With a length of 0.2, a hold of
    // 0.5 and a fade of 2, the time 0.15 gives (1 - 0.75) / 0.5 = 0.5, squared 0.25.
    const float fall = std::clamp((1 - time / layer.length) / (1 - layer.hold), 0.0f, 1.0f);
    const float tremble = 1 - layer.tremolo.depth * (0.5f - 0.5f * std::cos(turn * layer.tremolo.rate * time));
    return rise * std::pow(fall, layer.fade) * tremble;
}

Samples RenderNote(const Layer& layer, const Slide& pitch, std::minstd_rand& random) {
    Samples note{1, std::vector<float>(Samples::FramesIn(layer.length))};
    Oscillator oscillator(layer, random);
    for (size_t i = 0; i < note.values.size(); ++i) {
        const float time = static_cast<float>(i) / Samples::rate;
        // The depth counts in semitones, twelve of which double the frequency.
        const float semitones = layer.vibrato.depth * std::sin(turn * layer.vibrato.rate * time);
        const float progress = time / layer.length;
        const float value = oscillator.Next(pitch.At(progress) * std::exp2(semitones / 12), progress);
        note.values[i] = layer.drive > 0 ? std::tanh(value * (1 + layer.drive)) : value;
    }
    // Filtering comes after the drive, so it also shapes the overtones that the drive adds.
    Sweep(note, layer.lowpass, layer.resonance, &Filter::Bands::low);
    Sweep(note, layer.highpass, layer.resonance, &Filter::Bands::high);
    Sweep(note, layer.bandpass, layer.resonance, &Filter::Bands::band);
    for (size_t i = 0; i < note.values.size(); ++i)
        note.values[i] *= Envelope(layer, static_cast<float>(i) / Samples::rate);
    // Scaling last makes `gain` the peak of the finished note, whatever the filters and envelope
    // took away.
    ScaleToPeak(note, layer.gain);
    return note;
}

void AddLayer(Samples& mix, const Layer& layer, std::minstd_rand& random) {
    const std::vector<Slide> pitches = layer.pitches.empty() ? std::vector{Slide{{layer.root}}} : layer.pitches;
    // A fraction of a repeat is dropped. Two pitches with a repeat of 3 give six notes that
    // alternate, each starting a step after the last.
    const size_t notes = pitches.size() * static_cast<size_t>(layer.repeat);
    for (size_t index = 0; index < notes; ++index) {
        const Samples note = RenderNote(layer, pitches[index % pitches.size()], random);
        const size_t start = Samples::FramesIn(layer.at + index * layer.step);
        mix.values.resize(std::max(mix.values.size(), start + note.values.size()));
        for (size_t i = 0; i < note.values.size(); ++i) mix.values[start + i] += note.values[i];
    }
}

void AddEcho(std::vector<float>& values, size_t delay, float feedback) {
    // Going forward in place feeds echoes back into later ones: with a feedback of 0.5, a click of
    // 1 returns as 0.5, then 0.25.
    for (size_t i = delay; i < values.size(); ++i) values[i] += values[i - delay] * feedback;
}

/// Several echoes whose delays share no factor blur into the sound of a small room.
void AddRoom(std::vector<float>& values, float amount) {
    constexpr std::array<size_t, 6> delays{1123, 1367, 1601, 1847, 2083, 2411};
    constexpr float feedback = 0.68f;
    constexpr float wallHertz = 4500;
    // Every delay starts from this copy, so none of them echoes the output of another.
    std::vector<float> dry = values;
    Filter walls(wallHertz);
    for (float& value : dry) value = walls.Next(value).low;
    for (const size_t delay : delays) {
        std::vector<float> echoes = dry;
        AddEcho(echoes, delay, feedback);
        for (size_t i = delay; i < values.size(); ++i) values[i] += echoes[i - delay] * amount * 2 / delays.size();
    }
}

}  // namespace

Samples Synthesize(const Recipe& recipe) {
    Samples mix;
    std::minstd_rand random;
    for (const Layer& layer : recipe.layers) AddLayer(mix, layer, random);

    // Echo and room write only within the existing values, so the space for their tail has to be
    // added first.
    mix.values.resize(mix.values.size() + Samples::FramesIn(ringSeconds));
    if (recipe.echo.depth > 0) AddEcho(mix.values, Samples::FramesIn(recipe.echo.rate), recipe.echo.depth);
    if (recipe.room > 0) AddRoom(mix.values, recipe.room);
    Filter rumble(lowestHertz);
    for (float& value : mix.values) value = rumble.Next(value).high;

    // Folding piles up sound and can raise the peaks, so it precedes the levelling. Only sounds
    // that do not loop are trimmed, as a loop must keep its length.
    if (recipe.loop > 0) mix.FoldIntoLoop(Samples::FramesIn(recipe.loop));
    mix.Level(effectDecibels + recipe.level, loudnessSeconds);
    if (recipe.loop == 0) mix.Trim();
    return mix;
}
