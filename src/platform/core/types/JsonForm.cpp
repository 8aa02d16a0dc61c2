/*
 * Turns described values into JSON and back by walking their `ValueType`. Both directions switch
 * on the kind, recurse through lists, maps, optionals and records, and end at scalars. Writing
 * hands the options of the enclosing field down the recursion. Reading fills the value in place
 * and tracks its path in a `Reader`, so that `JsonForm::Read` can put the path before the message
 * of an error; what was read before the error stays changed.
 */
#include "platform/core/types/JsonForm.h"

#include "platform/core/Numbers.h"

namespace {

// Null when the type is another one, so that a test and a cast are one step. The const is cast
// away to let both directions share this; the writers must only read through the result.
template <class T>
T* As(const ValueType& type, const void* value) {
    return type.Is<T>() ? static_cast<T*>(const_cast<void*>(value)) : nullptr;
}

bool IsNumber(const ValueType& type) {
    return type.Is<int>() || type.Is<unsigned>() || type.Is<int64_t>() || type.Is<float>() || type.Is<double>();
}

// A writer's caller gets this as a logic_error, while `JsonForm::Read` turns it into a
// `JsonError`.
[[noreturn]] void ThrowNoJson(const ValueType& type) {
    throw std::logic_error(fmt::format("A {} has no JSON form", type.name));
}

Json WriteScalar(const ScalarType& type, const void* value, const FieldInfo& field) {
    if (const auto* flag = As<bool>(type, value)) return field.asText ? Json(*flag ? "True" : "False") : Json(*flag);
    if (const auto* vector = As<Vec3>(type, value))
        return Json::Object({{"x", vector->x}, {"y", vector->y}, {"z", vector->z}});
    if (IsNumber(type)) {
        // The integer types share one branch by way of their printed text.
        const Json number = type.Is<float>()    ? Json(*As<float>(type, value))
                            : type.Is<double>() ? Json(*As<double>(type, value))
                                                : Json(*Numbers::ParseInt64(type.Print(value)));
        return field.asText ? Json(type.Is<float>() ? Numbers::Shortest(*As<float>(type, value)) : number.Text())
                            : number;
    }
    const std::string text = type.Print(value);
    // An enumeration becomes the index of its name in the list, the same index that `ReadScalar`
    // looks up.
    if (const auto names = type.Enumerators(); !names.empty()) return FindEnumerator(text, names);
    return text.empty() && field.emptyAsNull ? Json() : Json(text);
}

/// `field` is the nearest one around the value: its options reach into lists and maps, but not into records.
Json WriteValue(const ValueType& type, const void* value, const FieldInfo& field) {
    switch (type.kind) {
        case ValueKind::scalar: return WriteScalar(type.As<ScalarType>(), value, field);
        case ValueKind::list: {
            const auto& list = type.As<ListType>();
            Json array = Json::Array();
            for (size_t i = 0; i < list.Size(value); ++i)
                array.Add(WriteValue(list.Element(), list.At(value, i), field));
            return array;
        }
        case ValueKind::map: {
            const auto& map = type.As<MapType>();
            std::vector<Json::Member> members;
            map.ForEach(value, [&](const std::string& key, void* entry) {
                members.push_back({key, WriteValue(map.Element(), entry, field)});
            });
            // `emptyAsNull` affects empty maps and texts, but an empty list is still written as an
            // array.
            return members.empty() && field.emptyAsNull ? Json() : Json::Object(std::move(members));
        }
        case ValueKind::optional: {
            const auto& optional = type.As<OptionalType>();
            const void* held = optional.Get(value);
            return held ? WriteValue(optional.Element(), held, field) : Json();
        }
        case ValueKind::record: {
            Json object = Json::Object();
            for (const FieldInfo& inner : type.As<TypeInfo>().fields) {
                // Each member is written with its own field's options, which is where the outer
                // ones end. An alias is left out here, yet `FindField` still finds it when
                // reading.
                if (!inner.alias) object.Set(inner.name, WriteValue(inner.type(), inner.In(value), inner));
            }
            return object;
        }
        default: ThrowNoJson(type);
    }
}

void ReadScalar(const Json& json, const ScalarType& type, void* value) {
    if (auto* flag = As<bool>(type, value)) {
        *flag = json.AsBool();
    } else if (auto* single = As<float>(type, value)) {
        *single = json.AsFloat();
    } else if (auto* precise = As<double>(type, value)) {
        *precise = json.AsDouble();
    } else if (IsNumber(type)) {
        // The detour through text leaves the range to the type's own parser, so no cast here can
        // cut the number short.
        type.Parse(value, std::to_string(json.AsInt64()));
    } else if (auto* vector = As<Vec3>(type, value)) {
        for (const auto& [name, number] : json.Members()) {
            // The letter gives the index: 'y' - 'x' is 1. Components that the JSON lacks keep
            // their values.
            if (name == "x" || name == "y" || name == "z") (*vector)[name[0] - 'x'] = number.AsFloat();
        }
    } else if (json.IsArray() || json.IsObject()) {
        // This test has to follow the `Vec3` branch, since a vector arrives as an object.
        throw JsonError("a single value is expected");
    } else if (auto* date = As<DateTime>(type, value)) {
        *date = DateTime::Parse(json.Text()).value_or(DateTime::Min());
    } else if (const auto names = type.Enumerators(); !names.empty() && json.IsNumber()) {
        // With three names, 0 to 2 pick one and 3 throws. An enumerator given as a string goes to
        // the last branch instead.
        const int number = json.AsInt();
        if (number < 0 || number >= std::ssize(names)) throw BadValue(json.Text(), fmt::format("a {}", type.name));
        type.Parse(value, names[number]);
    } else {
        type.Parse(value, json.Text());
    }
}

/// Knows where it is, so that an error can say.
class Reader {
public:
    void Read(const Json& json, const ValueType& type, void* value) {
        // Null is settled here for every kind; only numbers and flags take it further, to the
        // conversions in `ReadScalar`.
        if (json.IsNull() && !IsNumber(type) && !type.Is<bool>()) return type.Reset(value);
        switch (type.kind) {
            case ValueKind::scalar: return ReadScalar(json, type.As<ScalarType>(), value);
            case ValueKind::list: return ReadList(json, type.As<ListType>(), value);
            case ValueKind::map: return ReadMap(json, type.As<MapType>(), value);
            case ValueKind::record: return ReadRecord(json, type.As<TypeInfo>(), value);
            case ValueKind::optional: {
                const auto& optional = type.As<OptionalType>();
                // Null has been dealt with above, so there is a value to make room for.
                return Read(json, optional.Element(), optional.Emplace(value));
            }
            default: ThrowNoJson(type);
        }
    }

    // A path through a record begins with a dot, which is dropped: ".saveShops[2].bought" becomes
    // "saveShops[2].bought".
    std::string_view Place() const { return std::string_view(place).substr(place.starts_with('.') ? 1 : 0); }

private:
    void ReadAt(const std::string& step, const Json& json, const ValueType& type, void* value) {
        place += step;
        Read(json, type, value);
        // Reached only on success. An exception leaves `place` at the spot that failed, and
        // `JsonForm::Read` needs it there; restoring it during unwinding would lose the spot.
        place.resize(place.size() - step.size());
    }

    void ReadList(const Json& json, const ListType& list, void* value) {
        const std::vector<Json>& items = json.Items();
        list.Refill(value, items.size());
        for (size_t i = 0; i < items.size(); ++i)
            ReadAt(fmt::format("[{}]", i), items[i], list.Element(), list.At(value, i));
    }

    void ReadMap(const Json& json, const MapType& map, void* value) {
        // Unlike a record, a map gives up its former entries, so only the keys in the JSON remain.
        map.Reset(value);
        for (const auto& [key, entry] : json.Members()) ReadAt("." + key, entry, map.Element(), map.Insert(value, key));
    }

    void ReadRecord(const Json& json, const TypeInfo& record, void* value) {
        for (const auto& [name, member] : json.Members()) {
            // The value of an unknown member is not looked at, so it cannot cause an error.
            if (const FieldInfo* field = record.FindField(name))
                ReadAt("." + name, member, field->type(), field->In(value));
        }
    }

    std::string place;
};

}  // namespace

Json JsonForm::Write(const ValueType& type, const void* value) {
    // No field surrounds the outermost value, so default options hold until a record's fields
    // bring their own.
    return WriteValue(type, value, FieldInfo());
}

void JsonForm::Read(const Json& json, const ValueType& type, void* value) {
    // Declared outside the try block so that the handler can still ask for the place.
    Reader reader;
    try {
        reader.Read(json, type, value);
    } catch (const std::exception& error) {
        // An error at the root has no place and keeps its bare message.
        throw JsonError(reader.Place().empty() ? error.what() : fmt::format("{}: {}", reader.Place(), error.what()));
    }
}
