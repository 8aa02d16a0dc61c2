/*
 * Lists the fields of a stat bonus for the type system and turns stats and their values into menu
 * text. SignedValue builds on FormatValue, which asks IsNoPercent whether the number is a
 * percentage.
 */
#include "combat/stats/StatusValue.h"

#include <cctype>

#include "app/language/LanguageController.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Numbers.h"

void StatusValue::Describe(Type<StatusValue>& type) {
    type.Field("statusType", &StatusValue::statusType);
    type.Field("value", &StatusValue::value);
}

bool StatusValue::IsNoPercent(StatusType statusType) {
    using enum StatusType;
    return statusType == vovevSkillCast || statusType == ultimateDuration || statusType == range ||
           statusType == secondChance;
}

std::string StatusValue::DisplayName(StatusType statusType) {
    // A stat that the texts name reads as they do ("HP"); the others are spelled out from their names.
    if (std::string text = LanguageController::GetText(EnumName(statusType)); !text.empty()) return text;
    // "hpConst" becomes "Hp Const": the first letter is raised, and a later capital gets a space
    // before it. The casts matter because the cctype functions are undefined for negative chars.
    std::string name;
    for (const char letter : EnumName(statusType)) {
        if (name.empty()) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        } else {
            if (std::isupper(static_cast<unsigned char>(letter))) name += ' ';
            name += letter;
        }
    }
    return name;
}

std::string StatusValue::FormatValue(StatusType statusType, float value) {
    return IsNoPercent(statusType) ? Numbers::Format(value, "0.##") : Numbers::Format(value, "0.##%");
}

std::string StatusValue::SignedValue(StatusType statusType, float value) {
    return (value > 0 ? "+" : "") + FormatValue(statusType, value);
}
