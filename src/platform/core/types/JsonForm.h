#pragma once

#include "platform/core/Json.h"
#include "platform/core/types/Type.h"

/// Any described type as JSON. A record is an object with its fields in their order, an enumeration its number, a
/// `Vec3` an object of x, y and z, and whatever else has a `TextForm` a string. References and events have no JSON.
namespace JsonForm {

Json Write(const ValueType& type, const void* value);

/// Members that the JSON lacks keep their values, and those that the type lacks are skipped. Numbers and flags may be
/// strings; null empties anything but them; a date that cannot be read is no date. Throws a `JsonError` that names the
/// place, such as "saveShops[2].bought".
void Read(const Json& json, const ValueType& type, void* value);

template <class T>
Json Write(const T& value) {
    return Write(ValueTypeOf<T>(), &value);
}

template <class T>
void Read(const Json& json, T& value) {
    Read(json, ValueTypeOf<T>(), &value);
}

}  // namespace JsonForm
