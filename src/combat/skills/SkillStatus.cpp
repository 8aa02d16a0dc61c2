#include "combat/skills/SkillStatus.h"

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

REGISTER_TYPE(SkillStatus);

namespace {

/// A value somewhere inside a skill.
struct Place {
    void* address;
    const ValueType* type;
};

/// Looks through a `std::shared_ptr` or a `std::optional` at what it holds.
Place Unwrapped(Place place) {
    while (place.type->kind == ValueKind::optional) {
        const auto& holder = place.type->As<OptionalType>();
        place = {holder.Get(place.address), &holder.Element()};
        if (!place.address) throw std::invalid_argument("the path goes through an empty value");
    }
    return place;
}

Place Step(Place place, std::string_view step) {
    const size_t bracket = step.find('[');
    const std::string_view name = step.substr(0, bracket);
    place = Unwrapped(place);
    if (place.type->kind != ValueKind::record) throw std::invalid_argument(fmt::format("{} is no record", name));
    const FieldInfo* field = place.type->As<TypeInfo>().FindField(name);
    if (!field) throw std::invalid_argument(fmt::format("{} has no field {}", place.type->name, name));
    place = {field->In(place.address), &field->type()};
    if (bracket == step.npos) return place;

    const auto index = Numbers::ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    place = Unwrapped(place);
    if (!step.ends_with(']') || !index || place.type->kind != ValueKind::list)
        throw std::invalid_argument(fmt::format("{} cannot be indexed so", step));
    const auto& list = place.type->As<ListType>();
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
    if (!allSkillStatuses) InitAllSkillStatus();
    return allSkillStatuses->ValueOr(id);
}

void SkillStatus::InitAllSkillStatus() {
    allSkillStatuses.emplace();
    for (const Ref<SkillStatus>& skill : Resources::LoadAll<SkillStatus>("Skill Status")) {
        if (skill->id.empty()) continue;
        if (!allSkillStatuses->Add(skill->id, skill)) Log::Warning("skill status id already exist: {}", skill->id);
    }
}

std::string SkillStatus::GetSetField(std::string_view statement) {
    const size_t equals = statement.find('=');
    Place place{this, &TypeOf<SkillStatus>()};
    for (const std::string& step : Text::Split(statement.substr(0, equals), '.')) place = Step(place, step);
    place = Unwrapped(place);
    if (place.type->kind != ValueKind::scalar) throw std::invalid_argument(fmt::format("{} is no value", statement));
    const std::string before = place.type->As<ScalarType>().Print(place.address);
    if (equals != statement.npos) {
        const auto number = Numbers::ParseFloat(statement.substr(equals + 1));
        if (!place.type->Is<float>() || !number)
            throw std::invalid_argument(fmt::format("{} sets no float", statement));
        *static_cast<float*>(place.address) = *number;
    }
    return before;
}
