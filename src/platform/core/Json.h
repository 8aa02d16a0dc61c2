#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A text that is no JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order, and numbers their digits, so a float comes back bit for bit.
class Json {
public:
    enum class Kind { null, boolean, number, string, array, object };
    struct Member;

    Json() : Json(Kind::null, "") {}
    Json(std::nullptr_t) : Json() {}
    Json(std::same_as<bool> auto value) : Json(Kind::boolean, value ? "true" : "false") {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : Json(Kind::number, std::to_string(value)) {}
    /// JSON has no infinities and no NaN: they become strings, which `AsFloat` and `AsDouble` read.
    Json(float value);
    Json(double value);
    Json(std::string value) : Json(Kind::string, std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array();
    static Json Array(std::vector<Json> items);
    static Json Object();
    static Json Object(std::vector<Member> members);

    /// Throws a `JsonError` that names the line and the column.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// On one line.
    std::string Dump() const;
    /// A value a line, indented by two blanks.
    std::string DumpIndented() const;

    bool IsNull() const { return kind == Kind::null; }
    bool IsBool() const { return kind == Kind::boolean; }
    bool IsNumber() const { return kind == Kind::number; }
    bool IsString() const { return kind == Kind::string; }
    bool IsArray() const { return kind == Kind::array; }
    bool IsObject() const { return kind == Kind::object; }

    // Each throws `JsonError` when the value is no such thing. Flags and numbers are also read from strings.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// The text of a string, a number or a flag; empty for the other kinds.
    const std::string& Text() const { return text; }

    /// The member of that name, or null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// Like `Find`, but a missing member reads as JSON null.
    const Json& operator[](std::string_view name) const;

    /// Replaces a member in its place or appends it, and gives the stored value. Null first becomes an object.
    Json& Set(std::string_view name, Json value);
    void Remove(std::string_view name);
    /// Appends an item and gives the stored value. Null first becomes an array.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    class Reader;

    Json(Kind kind, std::string text);
    void Require(Kind wanted) const;
    void Write(std::string& out, std::optional<int> indent) const;

    Kind kind = Kind::null;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};
