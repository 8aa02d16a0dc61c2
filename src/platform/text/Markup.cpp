/*
 * Turns rich text into letters that each carry the style in force. `Parser` walks the characters;
 * where `TagAt` finds a tag and `Apply` accepts it, the tag is consumed, otherwise one character
 * is added as it stands. Each kind of tag has its own `TagStack`, so tags of different kinds may
 * overlap and close in any order. `Strip` runs the same parser and keeps only the character codes.
 */
#include "platform/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text/Font.h"
#include "platform/text/Utf8.h"

namespace {

constexpr size_t longestTag = 40;
constexpr float largestScale = 20;

/// The values of nested tags of one kind. A closing tag too many leaves the outermost value in force.
template <class T>
class TagStack {
public:
    // The stack starts with one value and `Close` leaves the last, so `Top` has something to
    // return.
    explicit TagStack(T outermost) : values{outermost} {}

    T Top() const { return values.back(); }
    template <class Value>
    bool Open(std::optional<Value> value) {
        // A value that did not parse pushes nothing, and the false makes `Read` show the tag as
        // text.
        if (value) values.push_back(*value);
        return value.has_value();
    }
    void Close() {
        if (values.size() > 1) values.pop_back();
    }

private:
    std::vector<T> values;
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "12px" is refused. So are "inf" and "nan", which
    // `from_chars` reads.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Reads "150%" (of `whole`), "36", "+4" or "-4" (pixels) as a multiple of the font size.
std::optional<float> ParseLength(std::string_view text, float fontSize, float whole) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    const bool percent = text.ends_with('%');
    // `from_chars` accepts a minus but no plus, so only the plus is cut off; the minus makes the
    // number negative.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (percent) text.remove_suffix(1);
    const auto number = ParseNumber<float>(text);
    if (!number) return std::nullopt;
    // At font size 36 with a `whole` of 1, "+4" gives 1 + 4 / 36, about 1.11, "-50%" gives 0.5 and
    // "36" gives 1. The lower limit of 1 avoids division by zero.
    const float length = percent ? *number / 100 * whole : *number / std::max(fontSize, 1.0f);
    return std::clamp(relative ? whole + length : length, 0.0f, largestScale);
}

std::optional<TextAlign> ParseAlign(std::string_view text) {
    if (text == "left") return TextAlign::left;
    if (text == "center") return TextAlign::center;
    if (text == "right") return TextAlign::right;
    return std::nullopt;
}

/// The inside of the tag that `text` starts with, in lower case and without quotes; empty when it starts with none.
std::string TagAt(std::u32string_view text) {
    if (!text.starts_with('<')) return {};
    // Looks no further than 40 characters, so a lone "<" does not search the rest of the text, and
    // a longer tag is shown as written.
    const size_t end = text.substr(0, longestTag).find('>');
    if (end == text.npos) return {};
    std::string tag = Utf8::Encode(text.substr(1, end - 1));
    std::erase(tag, '"');
    for (char& c : tag) c = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    return tag;
}

/// Turns characters and tags into letters.
class Parser {
public:
    explicit Parser(const TextStyle& style) : style(style) {}

    std::vector<Letter> Read(std::u32string_view text) {
        letters.reserve(text.size());
        while (!text.empty()) {
            if (style.rich && Apply(TagAt(text))) {
                // This is the same ">" that `TagAt` stopped at, so exactly the tag is removed.
                text.remove_prefix(text.find('>') + 1);
            } else {
                Add(text.front());
                text.remove_prefix(1);
            }
        }
        return std::move(letters);
    }

private:
    /// False for what is no tag after all.
    bool Apply(std::string_view tag) {
        if (tag.empty()) return false;
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const size_t equals = tag.find('=');
        return equals == tag.npos ? Open(tag) : Open(tag.substr(0, equals), tag.substr(equals + 1));
    }

    // The result says whether the tag is consumed. `Add` returns true, so `<br>` and `<wbr>` each
    // become a letter in the current style.
    bool Open(std::string_view name) {
        if (name == "b") return bold.Open(std::optional(true));
        if (name == "i") return italic.Open(std::optional(true));
        if (name == "br") return Add('\n');
        if (name == "wbr") return Add(Letter::breakCode);
        // The backlog disarms a size tag by cutting out its name.
        return ParseLength(name, style.fontSize, 1).has_value();
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") return color.Open(Color::Parse(value));
        if (name == "size") return scale.Open(ParseLength(value, style.fontSize, 1));
        if (name == "align") return align.Open(ParseAlign(value));
        if (name == "line-height") return lineHeight.Open(ParseLength(value, style.fontSize, Font::lineHeight));
        // Only the number's form is checked here; whether the list has such a sprite is left to
        // `InlineSprites::At`.
        const auto sprite = name == "sprite" ? ParseNumber<int>(value) : std::nullopt;
        return sprite && Add(Letter::spriteCode, sprite);
    }

    bool Close(std::string_view name) {
        if (name == "b") bold.Close();
        if (name == "i") italic.Close();
        if (name == "color") color.Close();
        if (name == "size") scale.Close();
        if (name == "align") align.Close();
        if (name == "line-height") lineHeight.Close();
        // An unknown closing tag disappears too if its name has only letters and hyphens:
        // `</font>` is dropped, while `</3>` stays as text.
        return !name.empty() && std::ranges::all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
    }

    bool Add(char32_t code, std::optional<int> sprite = std::nullopt) {
        letters.push_back(
            {code, sprite, color.Top(), scale.Top(), lineHeight.Top(), align.Top(), bold.Top(), italic.Top()});
        return true;
    }

    // Must stay above the stacks, whose initial values read it. As a reference, it needs the
    // caller's style to outlive the parser.
    const TextStyle& style;
    std::vector<Letter> letters;
    TagStack<std::optional<Color>> color{std::nullopt};
    TagStack<std::optional<float>> lineHeight{std::nullopt};
    TagStack<float> scale{1};
    TagStack<TextAlign> align{style.align};
    TagStack<bool> bold{style.bold};
    TagStack<bool> italic{style.italic};
};

}  // namespace

std::vector<Letter> Markup::Parse(std::string_view text, const TextStyle& style) {
    // The decoded text is a temporary that lives until `Read` returns; the letters copy their
    // codes and keep no view of it.
    return Parser(style).Read(Utf8::Decode(text));
}

std::string Markup::Strip(std::string_view text) {
    std::u32string characters;
    // A `<br>` leaves its newline in the result and a `<wbr>` its invisible break character.
    for (const Letter& letter : Parse(text)) characters += letter.code;
    return Utf8::Encode(characters);
}
