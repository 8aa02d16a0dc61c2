#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/language/LanguageType.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

class Label;

/// Keeps the player's language and looks texts up in "Language Data". docs/language.md tells how to add one.
class LanguageController {
public:
    /// The language has changed, so whatever was parsed in the old one is stale.
    static inline Event<> onLanguageChanged;

    static void OnRun();
    /// Adopts the stored choice; false when the player has made none.
    static bool Init();
    static LanguageType CurrentLanguage() { return currentLanguage; }
    /// Stores the choice. Labels on the screen keep their text until their scene is loaded again.
    static void SetLanguage(LanguageType value);

    /// The text of a row, in English when it has no translation; empty when there is no such row.
    static std::string GetText(std::string_view id);
    static std::string GetText(std::string_view id, bool& translated);
    /// The text of the row whose id is `english` as it stands or in lower case; without such a row, `english` itself.
    static std::string Translate(std::string_view english);
    /// Translates a text and fills its places: `Format("Clear stage {0} first", id)`.
    static std::string Format(std::string_view english, const auto&... values) {
        return Fill(Translate(english), {fmt::to_string(values)...});
    }

    /// A count or an amount as the language writes it, its thousands set apart: "1,250" in English, "1.250" in
    /// Spanish. Only for the screen: stored and parsed numbers keep their plain digits.
    static std::string Number(int64_t value);

    /// A day as the language writes it: "1/13/2027" in English, "13/1/2027" in Spanish, "2027/1/13" in Japanese; with
    /// `time`, the time of day after it, on a twelve-hour clock in English and a twenty-four-hour one elsewhere.
    static std::string Date(DateTime when, bool time = false);
    /// The month and the day, as "March 7", "7 de marzo" or "3月7日".
    static std::string MonthDay(DateTime when);

    /// Gives a label the font of the language, or the English one for a text that is not `translated`.
    static void SetLanguageFont(Label& label, bool translated = true);
    static void SetLanguageFont(std::span<const Ref<Label>> labels, bool translated = true);

private:
    static std::string Fill(std::string text, std::initializer_list<std::string> values);

    static inline LanguageType currentLanguage = LanguageType::EN;
};
