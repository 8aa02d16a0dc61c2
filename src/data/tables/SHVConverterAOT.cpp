/*
 * Fills a value of a runtime-described type from a cell's text. `Convert` resets the value for an
 * empty cell and otherwise chooses by kind; optionals and lists come back to it for their
 * elements, so the same rules hold at each depth. The mode decides whether an unreadable number,
 * flag or date becomes a default or an error.
 */
#include "data/tables/SHVConverterAOT.h"

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace {

// Accepts fractions: "2.5" gives 2 and "3.5" gives 4, since halves go to the even neighbour.
std::optional<int> ReadInt(std::string_view cell) {
    const auto number = Numbers::ParseFloat(cell);
    return number ? std::optional(RoundToInt(*number)) : std::nullopt;
}

// Reads through a signed 64-bit number so that "-1" is seen to be out of range and refused, where
// a plain cast would wrap it to a huge value.
std::optional<unsigned> ReadUnsigned(std::string_view cell) {
    const auto number = Numbers::ParseInt64(cell);
    return number && std::in_range<unsigned>(*number) ? std::optional<unsigned>(*number) : std::nullopt;
}

bool IsText(const ValueType& type) {
    return type.Is<std::string>() || type.kind == ValueKind::optional;
}

}  // namespace

void SHVConverterAOT::Convert(std::string_view cell, const ValueType& type, void* value) const {
    if (cell.empty()) return type.Reset(value);
    switch (type.kind) {
        case ValueKind::scalar: return ConvertScalar(cell, type.As<ScalarType>(), value);
        case ValueKind::list: return ConvertList(cell, type.As<ListType>(), value);
        case ValueKind::optional: {
            const auto& optional = type.As<OptionalType>();
            // The element is created before its text is read, so in lenient mode an unreadable
            // number leaves an optional that holds 0, not an empty one.
            return Convert(cell, optional.Element(), optional.Emplace(value));
        }
        default:
            if (IsStrict()) throw std::invalid_argument(fmt::format("no cell can fill a {}", type.name));
            type.Reset(value);
    }
}

void SHVConverterAOT::ConvertScalar(std::string_view cell, const ScalarType& type, void* value) const {
    const auto store = [&]<class T>(std::optional<T> read, std::string_view expected) {
        // Writes through a `T*`, so the optional passed in must have exactly the type of the
        // value; that is why each type has its own reader.
        if (!read && IsStrict()) throw BadValue(cell, expected);
        *static_cast<T*>(value) = read.value_or(T());
    };
    if (type.Is<bool>()) return store(Numbers::ParseBool(cell), "true or false");
    if (type.Is<int>()) return store(ReadInt(cell), "a number");
    if (type.Is<unsigned>()) return store(ReadUnsigned(cell), "a whole number from 0");
    if (type.Is<int64_t>()) return store(Numbers::ParseInt64(cell), "a whole number");
    if (type.Is<float>()) return store(Numbers::ParseFloat(cell), "a number");
    if (type.Is<double>()) return store(Numbers::ParseDouble(cell), "a number");
    if (type.Is<DateTime>()) {
        const auto date = DateTime::Parse(cell);
        if (!date && !IsStrict()) Log::Error("A cell holds no date, value is :{}", cell);
        return store(date, "a date such as 5/31/2024");
    }
    type.Parse(value, cell);
}

void SHVConverterAOT::ConvertList(std::string_view cell, const ListType& type, void* list) const {
    type.Reset(list);
    // After the reset a vector is empty while an array keeps its length, which tells the two
    // apart.
    const bool isArray = type.Size(list) > 0;
    const std::vector<std::string> pieces = Text::Split(cell, ',');
    type.Refill(list, pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        // "1,,3" becomes 1, 0, 3 in an array of int but throws for a vector of int, in lenient
        // mode too. Texts and optionals may have gaps, as empty is a value for them.
        if (pieces[i].empty() && !isArray && !IsText(type.Element())) throw BadValue(cell, "a list without gaps");
        Convert(pieces[i], type.Element(), type.At(list, i));
    }
}
