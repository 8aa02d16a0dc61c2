/*
 * Finds and copies values knowing only their run-time type and address. ValueView::At walks a path
 * one step at a time, each step turning one type and address into the next. CopyValue recurses by
 * kind down to scalars, references and events, and carries the same object map all the way, so
 * that links between copied objects end up inside the copy.
 */
#include "platform/core/types/Values.h"

#include <fmt/format.h>

#include "platform/core/Event.h"
#include "platform/core/Text.h"
#include "platform/core/types/TextForm.h"
#include "platform/core/types/TypeInfo.h"

namespace {

// An object outside the map stands for itself, so a reference that leaves the copied group still
// points to the same object.
Object* Counterpart(Object* original, const ObjectMap& counterparts) {
    const auto found = counterparts.find(original);
    return found == counterparts.end() ? original : found->second;
}

// Assigning the list copies only pointers to the arguments, so both events share them at first.
// Each argument is then replaced by a fresh deep copy, in which references are led to the copy as
// well.
void CopyBound(const EventBase& from, EventBase& to, const ObjectMap& counterparts) {
    to.Bound() = from.Bound();
    for (BoundAction& binding : to.Bound()) {
        binding.target = Counterpart(binding.target.Get(), counterparts);
        for (size_t i = 0; i < binding.arguments.size(); ++i) {
            const ValueType& type = binding.action->parameters[i].type();
            std::shared_ptr<void> argument = type.Create();
            CopyValue(type, binding.arguments[i].get(), argument.get(), counterparts);
            binding.arguments[i] = std::move(argument);
        }
    }
}

/// One step of a path: a field's name or a list's index. No view when there is no such thing.
ValueView Step(ValueView view, std::string_view step) {
    // An optional uses up no step of the path: the same step is tried on the value it holds, and
    // an empty one leads nowhere.
    if (view.type->kind == ValueKind::optional) {
        const auto& optional = view.type->As<OptionalType>();
        void* held = optional.Get(view.address);
        return held ? Step({&optional.Element(), held}, step) : ValueView();
    }
    // The closing bracket marks an index: "0]" becomes 0. An index equal to the size already gives
    // no view, so At is not asked for it.
    if (view.type->kind == ValueKind::list && step.ends_with(']')) {
        const auto& list = view.type->As<ListType>();
        const size_t index = TextForm<unsigned>::Parse(step.substr(0, step.size() - 1));
        return index < list.Size(view.address) ? ValueView{&list.Element(), list.At(view.address, index)} : ValueView();
    }
    const FieldInfo* field = view.type->kind == ValueKind::record ? view.type->As<TypeInfo>().FindField(step) : nullptr;
    return field ? ValueView{&field->type(), field->In(view.address)} : ValueView();
}

}  // namespace

ValueView ValueView::Of(Object& object) {
    // The field locators of the most derived type expect the address of the whole object, which
    // can differ from that of its Object base; casting to void* yields it.
    return {&TypeInfo::Of(object), dynamic_cast<void*>(&object)};
}

ValueView ValueView::At(std::string_view path) const {
    ValueView view = *this;
    // "effects[0].data" becomes "effects.0].data" and splits into "effects", "0]" and "data".
    for (const std::string& step : Text::SplitList(Text::Replace(path, "[", "."), '.')) {
        view = Step(view, step);
        if (!view.type) throw std::out_of_range(fmt::format("{} has nothing at \"{}\"", type->name, path));
    }
    return view;
}

void CopyValue(const ValueType& type, const void* from, void* to, const ObjectMap& counterparts) {
    switch (type.kind) {
        case ValueKind::scalar: return type.As<ScalarType>().Assign(to, from);
        case ValueKind::list: {
            const auto& list = type.As<ListType>();
            // Must come before the loop, which writes into elements that already exist. It also
            // empties the target, so copying a list onto itself would lose its elements.
            list.Refill(to, list.Size(from));
            for (size_t i = 0; i < list.Size(from); ++i) {
                CopyValue(list.Element(), list.At(from, i), list.At(to, i), counterparts);
            }
            return;
        }
        case ValueKind::map: {
            const auto& map = type.As<MapType>();
            // Without this, keys that only the target has would survive the copy.
            map.Reset(to);
            return map.ForEach(from, [&](const std::string& key, void* value) {
                CopyValue(map.Element(), value, map.Insert(to, key), counterparts);
            });
        }
        case ValueKind::optional: {
            const auto& optional = type.As<OptionalType>();
            const void* held = optional.Get(from);
            return held ? CopyValue(optional.Element(), held, optional.Emplace(to), counterparts) : optional.Reset(to);
        }
        case ValueKind::record:
            for (const FieldInfo& field : type.As<TypeInfo>().fields) {
                if (!field.alias) CopyValue(field.type(), field.In(from), field.In(to), counterparts);
            }
            return;
        case ValueKind::reference: {
            const auto& reference = type.As<ReferenceType>();
            return reference.Set(to, Counterpart(reference.Get(from), counterparts));
        }
        case ValueKind::event: {
            const auto& event = type.As<EventType>();
            return CopyBound(event.Get(from), event.Get(to), counterparts);
        }
    }
}
