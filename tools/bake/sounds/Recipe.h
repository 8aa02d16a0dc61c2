#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

#include "bake/sounds/Filter.h"

/// A value that slides through evenly spaced points while a layer sounds.
struct Slide {
    /// Between points the value moves by equal ratios, as the ear expects of frequencies.
    float At(float progress) const;

    std::vector<float> points;
};

/// A rate, or a delay, and how strongly it acts.
struct Modulation {
    float rate = 0;
    float depth = 0;
};

enum class Wave { sine, triangle, square, saw, noise, bell, voice };

/// One line of a recipe: a wave, shaped and filtered. docs/sound.md explains each setting.
struct Layer {
    Wave wave = Wave::sine;
    float at = 0;
    float length = 0.2f;
    float gain = 1;
    float attack = 0.003f;
    float hold = 0;
    float fade = 2;

    float root = 440;
    /// One for each note; none sounds the root.
    std::vector<Slide> pitches;
    float repeat = 1;
    float step = 0.1f;
    Modulation vibrato;
    Modulation tremolo;

    Slide lowpass;
    Slide highpass;
    Slide bandpass;
    float resonance = Filter::flat;
    float drive = 0;

    /// The two resonances of the mouth that make a vowel.
    std::array<Slide, 2> formants{Slide{{800}}, Slide{{1250}}};
    float throat = 1;
    float breath = 0;
};

/// How one effect is made.
struct Recipe {
    /// Reads every sound of a file. An error names `fileName` and the line.
    static std::vector<Recipe> Parse(std::istream& text, const std::string& fileName);

    /// Empty for the only sound of a file that names none.
    std::string name;
    int line = 1;
    /// Decibels above or below the level that all effects share.
    float level = 0;
    /// The seconds after which a looping sound starts again; 0 for one that does not.
    float loop = 0;
    float room = 0;
    Modulation echo;
    std::vector<Layer> layers;
};
