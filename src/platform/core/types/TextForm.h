#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/DateTime.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"

/// A text that does not spell the value it should.
class BadValue : public std::invalid_argument {
public:
    BadValue(std::string_view text, std::string_view expected);
};

/// How a value is written in a template. Specialise it, with `Parse` (which throws `BadValue`) and `Print`, to make
/// a type of your own usable as a field.
template <class T>
struct TextForm;

/// Declares the text form of a type whose two functions a source file defines.
#define DECLARE_TEXT_FORM(T)                      \
    template <>                                   \
    struct TextForm<T> {                          \
        static T Parse(std::string_view text);    \
        static std::string Print(const T& value); \
    }

DECLARE_TEXT_FORM(bool);
DECLARE_TEXT_FORM(int);
DECLARE_TEXT_FORM(unsigned);
DECLARE_TEXT_FORM(int64_t);
DECLARE_TEXT_FORM(float);
DECLARE_TEXT_FORM(double);
DECLARE_TEXT_FORM(std::string);
DECLARE_TEXT_FORM(Color);
// No date is the empty text.
DECLARE_TEXT_FORM(DateTime);
DECLARE_TEXT_FORM(TimeSpan);
// A vector is its numbers between spaces. One number stands for all; a `Vec3` of two has z = 0.
DECLARE_TEXT_FORM(Vec2);
DECLARE_TEXT_FORM(Vec3);
DECLARE_TEXT_FORM(Vec4);

/// The index of `text` among `names`, whatever its letter case and hyphens ("top-left" names `topLeft`).
size_t FindEnumerator(std::string_view text, std::span<const std::string_view> names);

template <class Enum>
    requires std::is_enum_v<Enum>
struct TextForm<Enum> {
    static Enum Parse(std::string_view text) { return static_cast<Enum>(FindEnumerator(text, enumNames<Enum>)); }
    static std::string Print(Enum value) { return std::string(EnumName(value)); }
};

template <class T>
concept HasTextForm = requires(std::string_view text) { TextForm<T>::Parse(text); };
