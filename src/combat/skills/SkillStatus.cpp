/*
 * Finds skills by id, adds up what their entries give, and reads or writes single fields of a
 * skill by a textual path. The getters ask each entry through ConditionedStats::CheckCondition, so
 * collecting values can also fire passive entries. Descriptions come from a language text whose
 * placeholders are paths into the skill, or else from the entries' own words. Both the
 * placeholders and the changes of derived skills go through GetSetField, which walks the described
 * types step by step and throws when a path does not fit.
 */
#include "combat/skills/SkillStatus.h"

#include <cctype>

#include "app/language/LanguageController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

REGISTER_TYPE(SkillStatus);

namespace {

/// A placeholder with a "#" shows at most this many values.
constexpr int maxPlaceholderValues = 9;

/// A value somewhere inside a skill.
struct Place {
    // Points into the object being walked and owns nothing, so it is good only while that object
    // lives and its lists keep their size.
    void* address;
    const ValueType* type;
};

/// Looks through a `std::shared_ptr` or a `std::optional` at what it holds.
Place Unwrapped(Place place) {
    // A loop, since a holder may itself hold another. The address is checked on each turn, before
    // anything reads through it.
    while (place.type->kind == ValueKind::optional) {
        const auto& holder = place.type->As<OptionalType>();
        place = {holder.Get(place.address), &holder.Element()};
        if (!place.address) throw std::invalid_argument("the path goes through an empty value");
    }
    return place;
}

// Goes one step down a path, to a field or to an element of a list field. For "values[1]" the
// bracket is at 6 and the length is 9, so one character from position 7 is the index, 1.
Place Step(Place place, std::string_view step) {
    const size_t bracket = step.find('[');
    const std::string_view name = step.substr(0, bracket);
    // A list element may be a shared pointer; the field has to be looked up in what it points to.
    place = Unwrapped(place);
    if (place.type->kind != ValueKind::record) throw std::invalid_argument(fmt::format("{} is no record", name));
    const FieldInfo* field = place.type->As<TypeInfo>().FindField(name);
    if (!field) throw std::invalid_argument(fmt::format("{} has no field {}", place.type->name, name));
    place = {field->In(place.address), &field->type()};
    if (bracket == step.npos) return place;

    const auto index = Numbers::ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    place = Unwrapped(place);
    // Checked before the index is used, so "values[x]", "values[1" and an index on a field that is
    // no list all end in an exception.
    if (!step.ends_with(']') || !index || place.type->kind != ValueKind::list)
        throw std::invalid_argument(fmt::format("{} cannot be indexed so", step));
    const auto& list = place.type->As<ListType>();
    // ReplaceFieldsInString relies on this exception to notice the end of a list.
    if (*index < 0 || static_cast<size_t>(*index) >= list.Size(place.address))
        throw std::out_of_range(fmt::format("{} is beyond the list", step));
    return {list.At(place.address, *index), &list.Element()};
}

}  // namespace

void SkillStatus::Describe(Type<SkillStatus>& type) {
    type.Field("id", &SkillStatus::id);
    type.Field("conditionedStat", &SkillStatus::conditionedStat);
}

Ref<SkillStatus> SkillStatus::GetSkillStatus(std::string_view id) {
    // Built at the first lookup and kept for the later ones.
    if (!allSkillStatuses) InitAllSkillStatus();
    return allSkillStatuses->ValueOr(id);
}

void SkillStatus::InitAllSkillStatus() {
    allSkillStatuses.emplace();
    for (const Ref<SkillStatus>& skill : Resources::LoadAll<SkillStatus>("Skill Status")) {
        // A skill without an id cannot be looked up, only referred to directly.
        if (skill->id.empty()) continue;
        // Add refuses an id that is already taken, so a duplicate is reported and left out.
        if (!allSkillStatuses->Add(skill->id, skill)) Log::Warning("skill status id already exist: {}", skill->id);
    }
}

std::string SkillStatus::PrintAll(const std::vector<Ref<SkillStatus>>& inputSkillStatuses) {
    std::string text;
    for (const Ref<SkillStatus>& skill : inputSkillStatuses) {
        if (skill) text += skill->GetDescription();
    }
    return text;
}

void SkillStatus::GetAllStatusValues(std::vector<std::shared_ptr<StatusValue>>& list,
                                     StatusContainer* statusContainer) {
    for (ConditionedStats& entry : conditionedStat) {
        // No target is passed, so entries with target conditions are left out of this list. The
        // values found are appended to what the list already holds.
        if (entry.CheckCondition(statusContainer, nullptr))
            list.insert(list.end(), entry.data.statusValues.begin(), entry.data.statusValues.end());
    }
}

void SkillStatus::GetAllStatusEffectValues(std::vector<std::shared_ptr<StatusEffectValue>>& list,
                                           StatusContainer* statusContainer, StatusContainer* targetStatus) {
    for (ConditionedStats& entry : conditionedStat) {
        if (entry.CheckCondition(statusContainer, targetStatus))
            list.insert(list.end(), entry.data.statusEffectValues.begin(), entry.data.statusEffectValues.end());
    }
}

float SkillStatus::GetTotalValue(StatusType statusType, StatusContainer* statusContainer,
                                 StatusContainer* targetStatus) {
    float total = 0;
    for (ConditionedStats& entry : conditionedStat) {
        // An entry with a trigger counts here as well: its data depends on the conditions alone,
        // not on the event.
        if (entry.CheckCondition(statusContainer, targetStatus))
            total += entry.data.GetTotalValue(statusType, targetStatus);
    }
    return total;
}

std::string SkillStatus::GetDescription() const {
    if (!id.empty()) {
        // Levels of a skill share one text: "dash1" and "dash2" both look up "skill_stat dash",
        // and the placeholders then show each level's own numbers. Just one digit is cut, so
        // "dash12" looks up "dash1".
        const bool levelled = std::isdigit(static_cast<unsigned char>(id.back())) != 0;
        const std::string base = levelled ? id.substr(0, id.size() - 1) : id;
        const std::string text = LanguageController::GetText("skill_stat " + base);
        if (!text.empty()) return ReplaceFieldsInString(text, *this);
    }
    std::string text;
    for (const ConditionedStats& entry : conditionedStat) text += entry.GetDescription();
    return text;
}

// Replaces each placeholder with the values that its path reaches. For values 1, 2 and 3,
// "{values[#], / }" asks for indices 0, 1 and 2, stops when index 3 throws, and becomes "1 / 2 /
// 3".
std::string SkillStatus::ReplaceFieldsInString(std::string_view text, void* startObj, const ValueType& type) {
    std::string result(text);
    for (size_t open = result.find('{'); open != result.npos; open = result.find('{', open)) {
        const size_t close = result.find('}', open);
        // An opening brace that is never closed ends the work, and the rest of the text stays as
        // it is.
        if (close == result.npos) break;
        const std::string placeholder = result.substr(open, close - open + 1);
        const bool percent = placeholder.ends_with("%}");
        const size_t first = placeholder.find_first_not_of("{}%");
        const size_t last = placeholder.find_last_not_of("{}%");
        const std::string inside = first == placeholder.npos ? "" : placeholder.substr(first, last - first + 1);
        const size_t comma = inside.find(',');
        const std::string path = inside.substr(0, comma);
        // All that follows the first comma, spaces included, goes between the values. Without a
        // comma just the value for index 0 is shown.
        const std::optional<std::string> separator =
            comma == inside.npos ? std::nullopt : std::optional(inside.substr(comma + 1));
        const bool indexed = path.find('#') != path.npos;

        std::string gathered;
        for (int i = 0; i < maxPlaceholderValues; ++i) {
            if (i > 0 && !separator) break;
            std::string value;
            try {
                value = GetSetField(Text::Replace(path, "#", std::to_string(i)), startObj, type);
            } catch (const std::exception&) {
                // The end of a list and a wrong path look alike here; a path that fails at once
                // leaves an empty text in place of the placeholder.
                break;
            }
            // The field holds a share, so 0.125 reads as 12.5%.
            if (percent)
                value = Text::Replace(Numbers::Format(Numbers::ParseFloat(value).value_or(0), "0.##%"), " ", "");
            gathered += (i > 0 ? *separator : "") + value;
            // Without a "#" each turn would fetch the same value again.
            if (!indexed) break;
        }
        result = Text::Replace(result, placeholder, gathered);
        // Goes on behind the inserted text, so braces inside a value are not taken for
        // placeholders.
        open += gathered.size();
    }
    return result;
}

// Returns the printed value at the path and, when the statement has "=", writes the new number
// afterwards. "conditions[0].values[0]=0.3" over 0.5 gives back the text of 0.5 and leaves 0.3 in
// the field.
std::string SkillStatus::GetSetField(std::string_view statement, void* startObj, const ValueType& type) {
    const size_t equals = statement.find('=');
    Place place{startObj, &type};
    // Only the part before "=" is split, so the decimal point in the number is not taken for a
    // step.
    for (const std::string& step : Text::Split(statement.substr(0, equals), '.')) place = Step(place, step);
    place = Unwrapped(place);
    if (place.type->kind != ValueKind::scalar) throw std::invalid_argument(fmt::format("{} is no value", statement));
    const std::string before = place.type->As<ScalarType>().Print(place.address);
    if (equals != statement.npos) {
        const auto number = Numbers::ParseFloat(statement.substr(equals + 1));
        // Any scalar can be read, but only a float can be written; this check also guards the cast
        // below.
        if (!place.type->Is<float>() || !number)
            throw std::invalid_argument(fmt::format("{} sets no float", statement));
        *static_cast<float*>(place.address) = *number;
    }
    return before;
}
