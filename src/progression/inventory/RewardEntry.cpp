/*
 * Reads a reward entry from its table text and writes its quantity back for display.
 */
#include "progression/inventory/RewardEntry.h"

#include "app/language/LanguageController.h"
#include "platform/core/Numbers.h"
#include "platform/core/types/TextForm.h"

// "a&b;1&3" gives ids a and b, quantity 1 and maximum 3; "gold;500" leaves maximum empty. A
// missing ';' or a quantity that is no integer throws, while parts after the second are ignored.
RewardEntry RewardEntry::Parse(std::string_view text) {
    const auto bad = [&] { return BadValue(text, "a reward such as gold;500 or a&b;1&3"); };
    const auto number = [&](const std::string& digits) {
        if (const auto value = Numbers::ParseInt(digits)) return *value;
        throw bad();
    };
    const std::vector<std::string> halves = Text::Split(text, ';');
    if (halves.size() < 2) throw bad();
    const std::vector<std::string> quantities = Text::Split(halves[1], '&');
    return {.ids = Text::Split(halves[0], '&'),
            .quantity = number(quantities[0]),
            .maximum = quantities.size() > 1 ? std::optional(number(quantities[1])) : std::nullopt};
}

std::string RewardEntry::QuantityText() const {
    return maximum ? fmt::format("{}-{}", LanguageController::Number(quantity), LanguageController::Number(*maximum))
                   : LanguageController::Number(quantity);
}
