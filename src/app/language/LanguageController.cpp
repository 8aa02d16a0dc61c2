/*
 * Holds the current language and turns ids, numbers and dates into text for it. At startup OnRun
 * calls Init, which passes a stored choice to SetLanguage; that stores the name, switches the
 * default font and raises the change event. Lookups go through GetText, which reads the row's
 * column for the current language and falls back to English, and Translate and Format build on it.
 * All state is static, so a change affects the next call everywhere, while text already handed out
 * stays as it was.
 */
#include "app/language/LanguageController.h"

#include <array>

#include "app/language/LanguageData.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/SHVAsset.h"
#include "platform/assets/Assets.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Numbers.h"
#include "platform/scene/StartupHook.h"
#include "platform/storage/StoredSettings.h"
#include "platform/text/Font.h"
#include "platform/ui/Label.h"

// Before the hooks that make objects with labels.
STARTUP_HOOK(LanguageController, OnRun, -50);

namespace {

constexpr std::string_view settingKey = "language";

// The result can be null, which callers test for: the default font or the label's own font then
// stays.
Ref<Font> FontOf(LanguageType language) {
    return GlobalReferences::Instance().languageFonts.ValueOr(language);
}

}  // namespace

void LanguageController::OnRun() {
    Init();
}

bool LanguageController::Init() {
    if (!StoredSettings::Has(settingKey)) return false;
    // A name that does not parse becomes English. SetLanguage writes the name back, so a stored
    // "SP" is "ES" from then on.
    const std::string stored = StoredSettings::GetString(settingKey);
    // Early versions called Spanish "SP".
    SetLanguage(stored == "SP" ? LanguageType::ES : ParseEnum<LanguageType>(stored).value_or(LanguageType::EN));
    return true;
}

void LanguageController::SetLanguage(LanguageType value) {
    // Stored before the early return: English is also the initial value, so a player who picks it
    // first changes nothing in memory, yet Init must find the choice at the next start.
    StoredSettings::SetString(settingKey, EnumName(value));
    // The new language is in place before the event is raised, so listeners that look texts up
    // already get the new one.
    if (std::exchange(currentLanguage, value) == value) return;
    if (const Ref<Font> font = FontOf(value)) Font::SetDefault(font);
    onLanguageChanged.Raise();
}

std::string LanguageController::GetText(std::string_view id) {
    bool translated = false;
    return GetText(id, translated);
}

std::string LanguageController::GetText(std::string_view id, bool& translated) {
    const auto row = SHVAsset::Large().GetFromSheet<LanguageData>(id);
    // False for a missing row as well as for an empty cell, so a caller can tell an English
    // fallback from a real translation.
    translated = row && !row->In(currentLanguage).empty();
    if (!row) return {};
    return translated ? row->In(currentLanguage) : row->textEN;
}

std::string LanguageController::Translate(std::string_view english) {
    std::string text = GetText(english);
    // The second lookup also runs when the first row exists but holds neither a translation nor
    // English text.
    if (text.empty()) text = GetText(Text::ToLower(english));
    return text.empty() ? std::string(english) : text;
}

// Plain replacement, so that a translator's stray brace cannot throw.
std::string LanguageController::Number(int64_t value) {
    switch (currentLanguage) {
        case LanguageType::ID:
        case LanguageType::PT:
        case LanguageType::ES: return Numbers::Grouped(value, ".");
        default: return Numbers::Grouped(value, ",");
    }
}

std::string LanguageController::Date(DateTime when, bool time) {
    // English relies on DateTime's own formats; the other languages are put together below.
    if (currentLanguage == LanguageType::EN) return time ? when.ToString() : when.ToShortDate();
    const int year = when.Year();
    const int month = when.Month();
    const int day = when.Day();
    std::string date;
    switch (currentLanguage) {
        case LanguageType::CN:
        case LanguageType::JP: date = fmt::format("{}/{}/{}", year, month, day); break;
        case LanguageType::KR: date = fmt::format("{}. {}. {}.", year, month, day); break;
        default: date = fmt::format("{}/{}/{}", day, month, year); break;
    }
    if (!time) return date;
    return fmt::format("{} {:02}:{:02}:{:02}", date, when.Hour(), when.Minute(), when.Second());
}

std::string LanguageController::MonthDay(DateTime when) {
    static constexpr std::array<std::string_view, 12> indonesian{"Januari", "Februari", "Maret",     "April",
                                                                 "Mei",     "Juni",     "Juli",      "Agustus",
                                                                 "September", "Oktober", "November", "Desember"};
    static constexpr std::array<std::string_view, 12> portuguese{"janeiro", "fevereiro", "março",    "abril",
                                                                 "maio",    "junho",     "julho",    "agosto",
                                                                 "setembro", "outubro",  "novembro", "dezembro"};
    static constexpr std::array<std::string_view, 12> spanish{"enero", "febrero", "marzo",      "abril",
                                                              "mayo",  "junio",   "julio",      "agosto",
                                                              "septiembre", "octubre", "noviembre", "diciembre"};
    const int month = when.Month();
    const int day = when.Day();
    // Months count from 1 and the arrays from 0: March is month 3, index 2, "Maret".
    const size_t index = static_cast<size_t>(month - 1);
    switch (currentLanguage) {
        case LanguageType::ID: return fmt::format("{} {}", day, indonesian[index]);
        case LanguageType::PT: return fmt::format("{} de {}", day, portuguese[index]);
        case LanguageType::ES: return fmt::format("{} de {}", day, spanish[index]);
        case LanguageType::CN:
        case LanguageType::JP: return fmt::format("{}月{}日", month, day);
        case LanguageType::KR: return fmt::format("{}월 {}일", month, day);
        default: return when.ToMonthDay();
    }
}

std::string LanguageController::Fill(std::string text, std::initializer_list<std::string> values) {
    int place = 0;
    // The doubled braces print as single ones, so the first value replaces "{0}" and the second
    // "{1}". A place without a value stays in the text, and a value without a place is dropped.
    for (const std::string& value : values) text = Text::Replace(text, fmt::format("{{{}}}", place++), value);
    return text;
}

void LanguageController::SetLanguageFont(Label& label, bool translated) {
    // When the current language has no font of its own, the label is left alone, even for an
    // untranslated text.
    if (const Ref<Font> font = FontOf(currentLanguage)) label.SetFont(translated ? font : FontOf(LanguageType::EN));
}

void LanguageController::SetLanguageFont(std::span<const Ref<Label>> labels, bool translated) {
    for (const Ref<Label>& label : labels) SetLanguageFont(*label, translated);
}
