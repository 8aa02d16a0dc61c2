/*
 * Reads sound recipes from text, where each line starts a sound, defines a kind of layer or adds a
 * layer to the latest sound. Parser looks at the first word to tell which, and WithSettings
 * applies the "key=value" words through the Set overloads, with tables that tie a key to a member
 * and its limits. Lines and words take effect in order, so each sees only what came before.
 * Problems go through Fail, and Parse adds the file and line.
 */
#include "bake/sounds/Recipe.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace {

constexpr float longestSeconds = 20;
constexpr float lowestHertz = 10;
constexpr float highestHertz = 20000;

/// A setting that is one number within limits.
template <class Owner>
struct NumberSetting {
    // A pointer to the member that the key sets, so a plain number needs only a table entry and no
    // code. Both limits are allowed values.
    float Owner::* field;
    float least;
    float most;
};

const std::map<std::string_view, NumberSetting<Recipe>> soundNumbers{
    {"level", {&Recipe::level, -18, 3}},
    {"loop", {&Recipe::loop, 0.05f, longestSeconds}},
    {"room", {&Recipe::room, 0, 1}},
};

const std::map<std::string_view, NumberSetting<Layer>> layerNumbers{
    {"at", {&Layer::at, 0, longestSeconds}},      {"length", {&Layer::length, 0.005f, longestSeconds}},
    {"gain", {&Layer::gain, 0.001f, 10}},         {"attack", {&Layer::attack, 0.0005f, longestSeconds}},
    {"hold", {&Layer::hold, 0, 0.99f}},           {"fade", {&Layer::fade, 0.25f, 12}},
    {"repeat", {&Layer::repeat, 1, 100}},         {"step", {&Layer::step, 0, 5}},
    {"resonance", {&Layer::resonance, 0.3f, 30}}, {"drive", {&Layer::drive, 0, 30}},
    {"throat", {&Layer::throat, 0.2f, 2}},        {"breath", {&Layer::breath, 0, 2}},
};

const std::map<std::string_view, Slide Layer::*> layerFilters{
    {"lowpass", &Layer::lowpass}, {"highpass", &Layer::highpass}, {"bandpass", &Layer::bandpass}};

// The two numbers go, in this order, to the two formant slides that ReadVowels builds.
const std::map<std::string_view, std::array<float, 2>> vowels{{"a", {800, 1250}}, {"e", {520, 1950}},
                                                              {"i", {320, 2500}}, {"o", {480, 850}},
                                                              {"u", {330, 750}},  {"m", {250, 400}}};

// Parse catches exactly this exception type to add the file and line, so errors in the text should
// be raised here.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

// Empty pieces are kept, so "a,,b" gives three and an empty text gives one; the result is never
// empty. The pieces are views, valid only as long as the text behind `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

float ReadNumber(std::string_view text, float least, float most) {
    float number = 0;
    // from_chars does not accept a leading plus, so it is skipped.
    const auto [end, error] = std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), number);
    // The whole text must be used up, which rejects "12x". The limits are tested in the positive
    // and then negated so that "nan", which from_chars accepts, fails as well.
    if (error != std::errc() || end != text.data() + text.size() || !(number >= least && number <= most)) {
        Fail("\"{}\" is not a number from {} to {}", text, least, most);
    }
    return number;
}

/// Reads hertz ("440"), a note ("F#4", "Bb3") or semitones from the root ("+7", "-2").
float ReadFrequency(std::string_view text, float root) {
    // Twelve semitones double the frequency: "+7" from a root of 440 gives about 659.
    if (text.starts_with('+') || text.starts_with('-')) return root * std::exp2(ReadNumber(text, -48, 48) / 12);
    // A letter's place in this string is its distance in semitones above C: D is 2, F is 5, A is
    // 9. The dots stand for the black keys, so a number that starts with a dot has to be excluded
    // below.
    const size_t letter = text.empty() ? text.npos : std::string_view("C.D.EF.G.A.B").find(text.front());
    if (letter == text.npos || text.front() == '.') return ReadNumber(text, lowestHertz, highestHertz);

    text.remove_prefix(1);
    // 1 for a sharp, -1 for a flat and 0 for neither; anything but 0 means one more character to
    // skip.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    const float octave = ReadNumber(text.substr(accidental != 0), 0, 9);
    // Counts from A4, which is 440. "F#4" is 5 + 1 - 9 = -3 semitones, about 370; "Bb3" is 11 - 1
    // - 9 = 1 semitone up and an octave down, about 233.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(letter) + accidental - 9) / 12.0f);
}

Slide ReadSlide(std::string_view text, float root) {
    Slide slide;
    // Signed points count from `root`, not from the point before: with a root of 220, "+0>+12"
    // slides from 220 to 440.
    for (const std::string_view point : Split(text, '>')) slide.points.push_back(ReadFrequency(point, root));
    return slide;
}

// Reads "rate:depth". The lower limits are fixed at 0.01 and 0, and the caller sets the upper
// ones.
Modulation ReadModulation(std::string_view text, float highestRate, float deepest) {
    const auto halves = Split(text, ':');
    if (halves.size() != 2) Fail("\"{}\" is not two numbers with a colon between them", text);
    return {ReadNumber(halves[0], 0.01f, highestRate), ReadNumber(halves[1], 0, deepest)};
}

std::array<Slide, 2> ReadVowels(std::string_view text) {
    std::array<Slide, 2> formants;
    for (const std::string_view name : Split(text, '>')) {
        if (!vowels.contains(name)) Fail("\"{}\" is none of the vowels a, e, i, o, u and m", name);
        // Turns a list of vowels into one slide per formant: "a>i" gives 800 to 320 and 1250 to
        // 2500.
        for (int i : {0, 1}) formants[i].points.push_back(vowels.at(name)[i]);
    }
    return formants;
}

template <class Owner>
void SetNumber(Owner& owner, const std::map<std::string_view, NumberSetting<Owner>>& settings, std::string_view key,
               std::string_view value) {
    // The last stop for a key that no special case took, so a misspelt one ends here.
    if (!settings.contains(key)) Fail("unknown setting \"{}\"", key);
    const auto [field, least, most] = settings.at(key);
    owner.*field = ReadNumber(value, least, most);
}

void Set(Recipe& recipe, std::string_view key, std::string_view value) {
    // The echo is the only setting of a sound that is a pair, so it has no place in the table.
    if (key != "echo") return SetNumber(recipe, soundNumbers, key, value);
    recipe.echo = ReadModulation(value, 1, 0.7f);
}

void Set(Layer& layer, std::string_view key, std::string_view value) {
    if (key == "pitch") {
        // A layer made from a defined kind may already have pitches; new ones replace them. Commas
        // separate notes, each of which may be a slide.
        layer.pitches.clear();
        for (const std::string_view note : Split(value, ',')) layer.pitches.push_back(ReadSlide(note, layer.root));
    } else if (key == "root") {
        // Takes effect at once and only for later words: "root=220 pitch=+12" gives 440, while a
        // pitch written before the root keeps the old one. A signed root moves the current one.
        layer.root = ReadFrequency(value, layer.root);
    } else if (key == "vibrato") {
        layer.vibrato = ReadModulation(value, 2000, 24);
    } else if (key == "tremolo") {
        layer.tremolo = ReadModulation(value, 2000, 1);
    } else if (key == "vowel") {
        layer.formants = ReadVowels(value);
    } else if (layerFilters.contains(key)) {
        layer.*layerFilters.at(key) = ReadSlide(value, layer.root);
    } else {
        SetNumber(layer, layerNumbers, key, value);
    }
}

/// Applies the "key=value" words that are left on a line.
template <class Owner>
Owner WithSettings(Owner owner, std::istream& words) {
    // A word that starts with # turns the rest of the line into a comment, while "pitch=F#4" is
    // left whole.
    for (std::string word; words >> word && !word.starts_with('#');) {
        const auto halves = Split(word, '=');
        if (halves.size() != 2) Fail("\"{}\" is not of the form key=value", word);
        // The type of `owner` selects the overload. It is a copy, so the kind a layer starts from
        // stays as it was.
        Set(owner, halves[0], halves[1]);
    }
    return owner;
}

std::string ReadName(std::istream& words) {
    std::string name;
    words >> name;
    if (name.empty() ||
        !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; })) {
        Fail("\"{}\" is not a name of letters, digits, _ and -", name);
    }
    return name;
}

/// Builds the recipes of a file, a line at a time.
struct Parser {
    void ReadLine(std::istringstream words, int line) {
        std::string first;
        if (!(words >> first) || first.starts_with('#')) return;
        if (first == "sound") {
            const std::string name = ReadName(words);
            if (std::ranges::count(recipes, name, &Recipe::name)) Fail("a second sound named \"{}\"", name);
            recipes.push_back(WithSettings(Recipe{name, line}, words));
        } else if (first == "define") {
            const std::string name = ReadName(words);
            // The right side is evaluated first, so an unknown base fails before `name` is
            // entered. A kind can build on itself: "define sine sine gain=0.5" changes the sines
            // of later lines, while layers already read keep their copies.
            kinds[name] = ReadLayer(ReadName(words), words);
        } else {
            // Layers that come before any "sound" line go into a recipe without a name.
            if (recipes.empty()) recipes.emplace_back();
            recipes.back().layers.push_back(ReadLayer(first, words));
        }
    }

    Layer ReadLayer(const std::string& kind, std::istream& words) const {
        if (!kinds.contains(kind)) Fail("unknown wave \"{}\"", kind);
        return WithSettings(kinds.at(kind), words);
    }

    std::vector<Recipe> recipes;
    // The built-in kinds set only the wave and leave the other fields at their defaults.
    std::map<std::string, Layer> kinds{
        {"sine", {Wave::sine}},   {"triangle", {Wave::triangle}}, {"square", {Wave::square}}, {"saw", {Wave::saw}},
        {"noise", {Wave::noise}}, {"bell", {Wave::bell}},         {"voice", {Wave::voice}}};
};

}  // namespace

float Slide::At(float progress) const {
    // Needs at least one point. The points are spread evenly over a progress from 0 to 1, so three
    // of them sit at 0, 0.5 and 1.
    const float place = progress * (points.size() - 1);
    const size_t index = place;
    // Covers the end of the slide and a slide of a single point, neither of which has a next
    // point.
    if (index + 1 >= points.size()) return points.back();
    // Moves by equal ratios, which the ear hears as an even glide: halfway from 200 to 800 is 400,
    // not 500.
    return points[index] * std::pow(points[index + 1] / points[index], place - index);
}

std::vector<Recipe> Recipe::Parse(std::istream& text, const std::string& fileName) {
    Parser parser;
    int number = 0;
    try {
        // The number goes up before the line is read, so an error names the line it is in.
        for (std::string line; std::getline(text, line);) parser.ReadLine(std::istringstream(line), ++number);
        // Only after the last line is it certain that a sound gets no more layers. `number` then
        // points to where the sound began.
        for (const Recipe& recipe : parser.recipes) {
            number = recipe.line;
            if (recipe.layers.empty()) Fail("the sound \"{}\" has no layers", recipe.name);
        }
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName, number, error.what()));
    }
    // A member of a local object is not moved on return by itself, so the move is spelled out.
    return std::move(parser.recipes);
}
