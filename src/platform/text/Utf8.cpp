/*
 * Decodes and encodes UTF-8. `Decode` and `Length` both step through `TakeCharacter`, so they
 * agree on the count even for damaged text.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace {

bool IsCharacter(char32_t code) {
    // Surrogates are no characters of their own, so both directions replace them.
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int EncodedSize(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

char32_t TakeCharacter(std::string_view& text) {
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    // A single leading one marks a continuation byte with no lead. On each failure only the first
    // byte is used up, and the next call starts at the byte after it.
    if (size == 1 || size > 4 || std::ssize(text) < size - 1) return Utf8::replacement;

    char32_t code = lead & (0x7F >> size);
    for (const unsigned char byte : text.substr(0, size - 1)) {
        if (std::countl_one(byte) != 1) return Utf8::replacement;
        // E2 82 AC gives 2, then 0x82, then 0x20AC.
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    if (!IsCharacter(code) || EncodedSize(code) != size) return Utf8::replacement;
    text.remove_prefix(size - 1);
    return code;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = replacement;
        const int size = EncodedSize(code);
        // For 0x20AC the size is 3, and the low byte of 0x1FE0 | 2 is the lead E2.
        text += static_cast<char>(size == 1 ? code : 0xFF00 >> size | code >> 6 * (size - 1));
        for (int rest = size - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return text;
}

int Utf8::Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}
