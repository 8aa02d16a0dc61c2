#pragma once

#include <string_view>

#include "platform/core/types/Type.h"

/// Turns the text of a cell into a value.
///
/// An empty cell resets the value. An int is read as a float and rounded, halves to even. A list is split at every
/// comma; an empty piece is an error in a vector of numbers and 0 in an array. A type with a `TextForm` reads itself.
class SHVConverterAOT {
public:
    /// What becomes of a number, a flag or a date that cannot be read.
    enum class Mode {
        /// It is 0, false or no date: a slip in the online tables must not stop the game.
        lenient,
        /// It is an error, as is a cell that nothing could take.
        strict
    };

    explicit SHVConverterAOT(Mode mode = Mode::lenient) : mode(mode) {}

    bool IsStrict() const { return mode == Mode::strict; }
    /// Throws `std::logic_error`, or `BadValue` which is one, for a cell that makes its row unusable.
    void Convert(std::string_view cell, const ValueType& type, void* value) const;

    template <class T>
    T Convert(std::string_view cell) const {
        T value{};
        Convert(cell, ValueTypeOf<T>(), &value);
        return value;
    }

private:
    void ConvertScalar(std::string_view cell, const ScalarType& type, void* value) const;
    void ConvertList(std::string_view cell, const ListType& type, void* list) const;

    Mode mode;
};
