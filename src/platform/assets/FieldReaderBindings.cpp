/*
 * Turns the text of an event field into bound actions, one for each piece between semicolons.
 * `ReadBindings` splits the text, and `ReadBinding` takes a piece apart with `Call`, finds the
 * target, chooses the action and reads the arguments by the types of its parameters. The pieces
 * are views into the field's text, so they hold only while it is being read; what a binding keeps
 * is the action, the target and argument values of its own.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/FieldReader.h"
#include "platform/scene/Component.h"

namespace {

/// Splits at the separators that stand outside single quotes, and trims the pieces.
std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    bool quoted = false;
    size_t start = 0;
    // Runs one step past the end, so that the last piece is closed like the others. With ";", the
    // text "a; 'b;c';" gives "a" and "'b;c'": the quotes stay, and the empty piece at the end is
    // dropped. An empty argument must thus be written as two quotes.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '\'') quoted = !quoted;
        if (i < text.size() && (quoted || text[i] != separator)) continue;
        if (const std::string_view piece = Text::Trim(text.substr(start, i - start)); !piece.empty())
            pieces.push_back(piece);
        start = i + 1;
    }
    return pieces;
}

// Takes off one pair of quotes. The length test keeps a lone quote from counting as both ends.
std::string_view Unquoted(std::string_view text) {
    return text.size() >= 2 && text.starts_with('\'') && text.ends_with('\'') ? text.substr(1, text.size() - 2) : text;
}

/// The pieces of "target:Type.Action(arguments)", of which only the action must be there.
struct Call {
    explicit Call(std::string_view text) : action(text) {
        // The arguments are cut off first, so that dots and colons inside them are not taken for
        // separators.
        if (const size_t open = text.find('('); open != text.npos) {
            if (!text.ends_with(')')) throw BadValue(text, "a call that ends in \")\"");
            arguments = SplitOutsideQuotes(text.substr(open + 1, text.size() - open - 2), ',');
            action = text.substr(0, open);
        }
        // The target must go before the type. "ui/menu:Panel.Show" first gives the target
        // "ui/menu" and leaves "Panel.Show", then the type "Panel" and the action "Show". The
        // other way round, the type would be "ui/menu:Panel".
        target = TakeUpTo(':');
        type = TakeUpTo('.');
    }

    // Returns what stands before the last separator and leaves the rest in `action`. Without a
    // separator it returns an empty view and `action` stays whole.
    std::string_view TakeUpTo(char separator) {
        const size_t end = action.rfind(separator);
        return end == action.npos ? std::string_view() : std::exchange(action, action.substr(end + 1)).substr(0, end);
    }

    std::string_view target;
    std::string_view type;
    std::string_view action;
    std::vector<std::string_view> arguments;
};

/// The action that takes the written arguments or, when there are none, the event's own or none at all.
const ActionInfo* ChooseAction(const TypeInfo& type, const Call& call, const EventType& event) {
    const ActionInfo* chosen = nullptr;
    for (const ActionInfo& action : type.actions) {
        if (action.name != call.action) continue;
        const auto sameType = [](const ActionInfo::Parameter& own, const std::type_info* given) {
            return *own.cppType == *given;
        };
        // With no written arguments, an action whose parameter types equal the event's is taken at
        // once, ahead of one without parameters.
        if (call.arguments.empty() && std::ranges::equal(action.parameters, event.Parameters(), sameType))
            return &action;
        const bool writable =
            std::ranges::all_of(action.parameters, [](const auto& own) { return own.type != nullptr; });
        // Written arguments are matched by number, not by type, so of several such overloads the
        // last one is taken. A parameter without a value type can't be read from text and rules
        // its action out.
        if (action.parameters.size() == call.arguments.size() && writable) chosen = &action;
    }
    return chosen;
}

}  // namespace

void FieldReader::ReadBindings(std::string_view text, ValueView value) {
    const auto& event = value.type->As<EventType>();
    std::vector<BoundAction>& bound = event.Get(value.address).Bound();
    // A leading "+" keeps the bindings already there, such as those read from a base, and adds to
    // them. Without it they are replaced, so empty text leaves the event with none.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    } else {
        bound.clear();
    }
    for (const std::string_view binding : SplitOutsideQuotes(text, ';')) bound.push_back(ReadBinding(binding, event));
}

BoundAction FieldReader::ReadBinding(std::string_view text, const EventType& event) {
    const Call call(text);
    // Without a type the action is sought on a `SceneObject`. An unknown type gives null here,
    // which becomes an error below only if no target is found either.
    const TypeInfo* named = call.type.empty() ? &TypeOf<SceneObject>() : TypeInfo::Find(call.type);
    Object* target = FindActionTarget(call.target, call.type.empty() ? named->name : call.type);
    // The target's run-time type may be derived from the named one, and its list of actions is the
    // one searched.
    const TypeInfo* type = target ? &TypeInfo::Of(*target) : named;
    if (!type) throw BadValue(call.type, "a known type");

    BoundAction binding{ChooseAction(*type, call, event), target};
    if (!binding.action) throw BadValue(text, fmt::format("an action of {} with those arguments", type->name));
    // A static action needs no object, so it may be bound without a target.
    if (!target && !binding.action->isStatic) throw BadValue(text, fmt::format("within reach of a {}", type->name));
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        // `ChooseAction` has matched the number of arguments and made sure that each parameter has
        // a value type, so neither the index nor this call can fail. The binding owns the new
        // value, which `ReadText` fills in place.
        const ValueType& parameter = binding.action->parameters[i].type();
        ReadText(Unquoted(call.arguments[i]), {&parameter, binding.arguments.emplace_back(parameter.Create()).get()});
    }
    return binding;
}

Object* FieldReader::FindActionTarget(std::string_view address, std::string_view typeName) {
    // A type registered under a shorter name than its own, such as one inside a namespace, is found by that name.
    if (const TypeInfo* registered = TypeInfo::Find(typeName)) typeName = registered->name;
    const auto isNamed = [typeName](Object& candidate) { return TypeInfo::Of(candidate).IsA(typeName); };
    // A written address must lead to a fitting object. Without one, null is a valid result, and
    // `ReadBinding` decides whether the action can do without a target.
    if (!address.empty()) {
        Object* target = Assets::Pick(&Resolve(address), isNamed);
        if (!target) throw BadValue(address, fmt::format("a {}, nor has it one", typeName));
        return target;
    }
    // The nearest match wins: first the object being read with its components, then each parent up
    // to the root.
    for (Ref<SceneObject> object = self; object; object = object->Parent()) {
        if (Object* target = Assets::Pick(object.Get(), isNamed)) return target;
    }
    // Reached when no object fits, or at once for a data asset, where `self` is null. `Pick` hands
    // on a null `ownAsset` as null.
    return Assets::Pick(ownAsset, isNamed);
}
