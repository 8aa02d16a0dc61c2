/*
 * Reads, holds and writes JSON values. `Parse` lets nlohmann's parser send events to a `Reader`,
 * which stacks up the open containers and hands each finished one to its parent. Scalars are kept
 * as text: the number and flag getters convert it at each call, and `Write` puts it out unchanged
 * except for strings, which it quotes. Arrays use only `items` and objects only `members`, so a
 * lookup in any other kind finds nothing.
 */
#include "platform/core/Json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Numbers.h"

namespace {

// The 65th container open at once is refused. This holds for parsed text only; a value built in
// code may nest deeper, and `Write` recurses as far as it goes.
constexpr size_t maxDepth = 64;
constexpr int indentStep = 2;

std::string_view NameOf(Json::Kind kind) {
    // In the order of `Json::Kind`, whose value is the index.
    constexpr std::string_view names[] = {"null", "a flag", "a number", "a string", "an array", "an object"};
    return names[static_cast<int>(kind)];
}

/// With a point, so that it stays a float for other readers and -0 keeps its sign.
std::string FloatText(std::floating_point auto value) {
    const std::string text = Numbers::Shortest(value);
    // "3" becomes "3.0" and "-0" becomes "-0.0", while "0.5" and "1e20" already read as floats.
    // Infinities and NaN get no point, as they are stored as strings.
    return std::isfinite(value) && text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

/// Broken UTF-8 is replaced, because no reader would take the whole text otherwise.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Value>
Value Required(std::optional<Value> value, std::string_view wanted, const Json& found) {
    // Quotes at most 40 characters of the value, which may be a whole document.
    if (!value) throw JsonError(fmt::format("expected {} but found {:.40}", wanted, found.Dump()));
    return *value;
}

/// Also reads a whole number written as a float, such as 3.0.
std::optional<int64_t> WholeNumber(const std::string& text) {
    // Tried first, because a detour through double would lose digits of integers beyond 2^53.
    if (const auto whole = Numbers::ParseInt64(text)) return whole;
    const auto number = Numbers::ParseDouble(text);
    // "3.5" fails the second test, and so does NaN, which equals nothing. Infinity passes that one
    // and fails the third. Up to 2^53 a double holds every whole number exactly, so the cast below
    // is exact too.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > 0x1p53) return std::nullopt;
    return static_cast<int64_t>(*number);
}

}  // namespace

/// Builds a value from the parser's events, whose names the library fixes.
class Json::Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Reader(std::string_view source) : source(source) {}

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override { return Put(value); }
    bool number_float(double, const std::string& digits) override {
        // Keeps the digits as written and ignores the parsed double, so that no rounding creeps
        // in.
        Json number(Kind::number, digits);
        std::ranges::replace(number.text, ',', '.');  // The parser spells the point as the C locale does.
        return Put(std::move(number));
    }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Object()); }
    bool key(std::string& name) override {
        // The value is null until the next `Put`, which fills in the last member. For a nested
        // container that comes only when it closes.
        open.back().members.push_back({std::move(name), {}});
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Array()); }
    bool end_array() override { return Close(); }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view before = source.substr(0, position > 0 ? position - 1 : 0);
        std::string_view reason = error.what();
        // Drops the library's own prefix with its error id and position, up to the dash before the
        // actual reason.
        if (const size_t dash = reason.find(" - "); dash != reason.npos) reason.remove_prefix(dash + 3);
        // What was last read may be a long stretch of private text.
        throw JsonError(fmt::format("line {}, column {}: {:.120}", std::ranges::count(before, '\n') + 1,
                                    before.size() - before.rfind('\n'), reason.substr(0, reason.find("; last read"))));
    }

    Json result;

private:
    // Stores a finished value in the innermost open container, or as the result when none is open.
    // For {"a":[1]} the 1 goes into the array, the array on closing into member a, and the object
    // on closing into `result`.
    bool Put(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().items.push_back(std::move(value));
        } else {
            open.back().members.back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (open.size() == maxDepth) throw JsonError(fmt::format("nested more than {} deep", maxDepth));
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(open.back());
        // Must come before `Put`, which would otherwise store the container in itself instead of
        // in its parent.
        open.pop_back();
        return Put(std::move(container));
    }

    std::string_view source;
    // The containers not yet closed, innermost last.
    std::vector<Json> open;
};

Json::Json(Kind kind, std::string text) : kind(kind), text(std::move(text)) {}
// Defaulted outside the class, because `Member` contains a `Json` and can be complete only after
// it.
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value may be replaced by one of its own members.
Json& Json::operator=(Json other) noexcept {
    // The old contents move into `other` and are freed when it goes out of scope.
    kind = other.kind;
    text.swap(other.text);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

Json::Json(float value) : kind(std::isfinite(value) ? Kind::number : Kind::string), text(FloatText(value)) {}

Json::Json(double value) : kind(std::isfinite(value) ? Kind::number : Kind::string), text(FloatText(value)) {}

Json Json::Array() {
    return Json(Kind::array, "");
}

Json Json::Array(std::vector<Json> items) {
    Json array = Array();
    array.items = std::move(items);
    return array;
}

Json Json::Object() {
    return Json(Kind::object, "");
}

Json Json::Object(std::vector<Member> members) {
    Json object = Object();
    object.members = std::move(members);
    return object;
}

Json Json::Parse(std::string_view text) {
    Reader reader(text);
    // The returned flag is not needed, since `parse_error` throws through the parser instead of
    // returning false.
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    std::string out;
    Write(out, std::nullopt);
    return out;
}

std::string Json::DumpIndented() const {
    std::string out;
    Write(out, 0);
    return out;
}

// `indent` is the column of this value's closing bracket, and no value means all on one line. For
// {"a":[1]} from column 0, the member stands at 2, the 1 at 4 and the closing square bracket at 2
// again.
void Json::Write(std::string& out, std::optional<int> indent) const {
    if (!IsArray() && !IsObject()) {
        out += IsNull() ? "null" : IsString() ? Quoted(text) : text;
        return;
    }
    const auto inner = indent ? std::optional(*indent + indentStep) : std::nullopt;
    const auto breakLine = [&](std::optional<int> blanks) {
        if (blanks) out.append("\n").append(*blanks, ' ');
    };
    const size_t count = IsArray() ? items.size() : members.size();
    out += IsArray() ? '[' : '{';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        breakLine(inner);
        if (IsObject()) out += Quoted(members[i].name) + (indent ? ": " : ":");
        (IsArray() ? items[i] : members[i].value).Write(out, inner);
    }
    // An empty container stays together as [] or {}.
    if (count > 0) breakLine(indent);
    out += IsArray() ? ']' : '}';
}

void Json::Require(Kind wanted) const {
    if (kind != wanted) throw JsonError(fmt::format("expected {} but found {}", NameOf(wanted), NameOf(kind)));
}

bool Json::AsBool() const {
    return Required(Numbers::ParseBool(text), "a flag", *this);
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    // 3000000000 is a whole number but does not fit a 32-bit int, so it throws here instead of
    // wrapping round.
    if (!std::in_range<int>(value)) throw JsonError(fmt::format("{} is too large", value));
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    return Required(WholeNumber(text), "a whole number", *this);
}

float Json::AsFloat() const {
    return Required(Numbers::ParseFloat(text), "a number", *this);
}

double Json::AsDouble() const {
    return Required(Numbers::ParseDouble(text), "a number", *this);
}

const std::string& Json::AsString() const {
    Require(Kind::string);
    return text;
}

const std::vector<Json>& Json::Items() const {
    Require(Kind::array);
    return items;
}

const std::vector<Json::Member>& Json::Members() const {
    Require(Kind::object);
    return members;
}

const Json* Json::Find(std::string_view name) const {
    // Of a name that a text repeats, the last counts.
    const auto member = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return member == members.rend() ? nullptr : &member->value;
}

Json* Json::Find(std::string_view name) {
    // Casting const away is allowed, as this overload runs only on an object that is not const.
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::operator[](std::string_view name) const {
    // Static, so that the reference outlives the call and lookups can be chained through missing
    // members.
    static const Json null;
    const Json* value = Find(name);
    return value ? *value : null;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) kind = Kind::object;
    Require(Kind::object);
    // Where a name is repeated, this replaces the last one, which is the one that `Find` gives.
    // The returned reference lasts until a later `Set` or `Remove` moves the members.
    if (Json* existing = Find(name)) return *existing = std::move(value);
    members.push_back({std::string(name), std::move(value)});
    return members.back().value;
}

void Json::Remove(std::string_view name) {
    // Takes out every member of that name; removing just the last would bring an earlier one back
    // into view.
    std::erase_if(members, [&](const Member& member) { return member.name == name; });
}

Json& Json::Add(Json item) {
    if (IsNull()) kind = Kind::array;
    Require(Kind::array);
    // A later `Add` may move the items and so end the life of this reference.
    return items.emplace_back(std::move(item));
}

// Compares kinds and texts, not numeric values: 1 and 1.0 differ, and so do objects with the same
// members in another order.
bool Json::operator==(const Json& other) const = default;
