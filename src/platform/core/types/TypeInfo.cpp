/*
 * Keeps two registries of types, by name and by C++ type, and merges a base's list into a derived
 * one. `Register` stores only a getter, so a type can be built when it is first looked up;
 * `Publish` enters the built type, and `Of` throws for objects whose type has not got that far.
 */
#include "platform/core/types/TypeInfo.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/core/Object.h"

namespace {

// A local static exists by its first use, even when `Register` runs during static initialisation.
// The keys are views, so a name must outlive the map, as the literal from `REGISTER_TYPE` does.
auto& TypesByName() {
    static std::unordered_map<std::string_view, const TypeInfo& (*)()> types;
    return types;
}

auto& ObjectTypes() {
    static std::unordered_map<std::type_index, const TypeInfo*> types;
    return types;
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : &found->second();
}

const TypeInfo& TypeInfo::Of(const Object& object) {
    const auto found = ObjectTypes().find(typeid(object));
    if (found == ObjectTypes().end())
        throw std::logic_error(fmt::format("{} has no field list", typeid(object).name()));
    return *found->second;
}

bool TypeInfo::Register(std::string_view name, const TypeInfo& (*get)()) {
    if (!TypesByName().emplace(name, get).second) throw std::logic_error(fmt::format("Two types are named {}", name));
    return true;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    return name == typeName || (base && base->IsA(typeName));
}

void TypeInfo::Inherit(const TypeInfo& baseType, void* (*upcast)(void*)) {
    base = &baseType;
    required.insert(required.begin(), baseType.required.begin(), baseType.required.end());
    // Going backwards while pushing to the front keeps the base's fields in order, ahead of those
    // already there.
    for (auto field = baseType.fields.rbegin(); field != baseType.fields.rend(); ++field) {
        fields.push_front(*field);
        // The base's field is held by reference, so the base's list must stay alive and in place.
        fields.front().locate = [upcast, &inherited = *field](void* self) { return inherited.locate(upcast(self)); };
    }
    for (const ActionInfo& action : baseType.actions) {
        actions.push_back(action);
        actions.back().invoke = [upcast, &action](void* self, void* const* arguments) {
            // A static action may come without a target, so null skips the upcast.
            action.invoke(self ? upcast(self) : nullptr, arguments);
        };
    }
}

void TypeInfo::Publish() const {
    ObjectTypes()[CppType()] = this;
}
