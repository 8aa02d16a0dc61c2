/*
 * Changes and orders text byte by byte, without any locale. Compare turns both texts into SortKeys
 * and compares those; TitleCase changes ASCII letters only and leaves other bytes as they are.
 */
#include "platform/core/Culture.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char caseBit = 'a' - 'A';

bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool IsLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

bool IsInWord(char letter) {
    return IsUpper(letter) || IsLower(letter) || letter == '\'' || static_cast<unsigned char>(letter) >= 0x80;
}

/// What a text is ordered by, the weightiest first.
struct SortKey {
    // The three lists have one entry per character and are compared whole, in this order. So
    // "rest" precedes "résumé" by its letters, "resume" precedes "résumé" by its accents, and
    // "polish" precedes "Polish" by its capital.
    std::vector<int> letters;
    std::vector<int> accents;
    std::vector<int> capitals;

    auto operator<=>(const SortKey&) const = default;
};

SortKey KeyOf(std::string_view text) {
    constexpr std::string_view order = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";
    // In UTF-8 the accented Latin letters are this byte and a second one, whose low five bits index the plain letters.
    constexpr char accentLead = '\xC3';
    constexpr std::string_view plainLetters = "aaaaaaaceeeeiiiidnooooo*ouuuuyty";

    SortKey key;
    for (size_t i = 0; i < text.size(); ++i) {
        bool capital = IsUpper(text[i]);
        char letter = capital ? static_cast<char>(text[i] | caseBit) : text[i];
        int accent = 0;
        if (letter == accentLead && i + 1 < text.size()) {
            // The second byte of "é" is 0xA9: its low five bits give 9, which is an "e" in the
            // table. The 1 added below keeps 0 for letters without an accent.
            const int index = text[++i] & 0x1F;
            letter = plainLetters[index];
            accent = index + 1;
            capital = (text[i] & caseBit) == 0;
        }
        const size_t place = order.find(letter);
        // Bytes outside the table sort after everything in it, by their value.
        key.letters.push_back(place != order.npos ? place : order.size() + static_cast<unsigned char>(letter));
        key.accents.push_back(accent);
        key.capitals.push_back(capital);
    }
    return key;
}

}  // namespace

std::string Culture::TitleCase(std::string_view text) {
    std::string title(text);
    for (auto word = title.begin(); (word = std::find_if(word, title.end(), IsInWord)) != title.end();) {
        const auto end = std::find_if_not(word, title.end(), IsInWord);
        // A word without a small letter is left alone: "the NASA man's" becomes "The NASA Man's".
        if (std::any_of(word, end, IsLower)) {
            if (IsLower(*word)) *word &= ~caseBit;
            std::for_each(word + 1, end, [](char& letter) { letter |= IsUpper(letter) ? caseBit : 0; });
        }
        word = end;
    }
    return title;
}

std::strong_ordering Culture::Compare(std::string_view a, std::string_view b) {
    return KeyOf(a) <=> KeyOf(b);
}
