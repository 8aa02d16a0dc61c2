#include "app/language/LanguageController.h"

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

Ref<Font> FontOf(LanguageType language) {
    return GlobalReferences::Instance().languageFonts.ValueOr(language);
}

}  // namespace

void LanguageController::OnRun() {
    Init();
}

bool LanguageController::Init() {
    if (!StoredSettings::Has(settingKey)) return false;
    const std::string stored = StoredSettings::GetString(settingKey);
    // Early versions called Spanish "SP".
    SetLanguage(stored == "SP" ? LanguageType::ES : ParseEnum<LanguageType>(stored).value_or(LanguageType::EN));
    return true;
}

void LanguageController::SetLanguage(LanguageType value) {
    StoredSettings::SetString(settingKey, EnumName(value));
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
    translated = row && !row->In(currentLanguage).empty();
    if (!row) return {};
    return translated ? row->In(currentLanguage) : row->textEN;
}

std::string LanguageController::Translate(std::string_view english) {
    std::string text = GetText(english);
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

std::string LanguageController::Fill(std::string text, std::initializer_list<std::string> values) {
    int place = 0;
    for (const std::string& value : values) text = Text::Replace(text, fmt::format("{{{}}}", place++), value);
    return text;
}

void LanguageController::SetLanguageFont(Label& label, bool translated) {
    if (const Ref<Font> font = FontOf(currentLanguage)) label.SetFont(translated ? font : FontOf(LanguageType::EN));
}

void LanguageController::SetLanguageFont(std::span<const Ref<Label>> labels, bool translated) {
    for (const Ref<Label>& label : labels) SetLanguageFont(*label, translated);
}
