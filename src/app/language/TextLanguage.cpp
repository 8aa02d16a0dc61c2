/*
 * Looks up a row for the label on the same object and writes its text there. OnStart does the
 * first fill, and OnEnable repeats it when the language has changed since. FillText remembers the
 * row, the text and the language, on which that later check depends.
 */
#include "app/language/TextLanguage.h"

#include "app/language/LanguageController.h"
#include "platform/ui/Label.h"

void TextLanguage::Describe(Type<TextLanguage>& type) {
    type.Field("id", &TextLanguage::id);
    type.Field("translate", &TextLanguage::translate);
    type.Field("onFillText", &TextLanguage::onFillText);
    type.Action("FillText", &TextLanguage::FillText);
}
REGISTER_TYPE(TextLanguage);

std::string TextLanguage::Id() const {
    if (!translate) return {};
    return id.empty() ? Text::ToLower(GetComponent<Label>()->Text()) : id;
}

void TextLanguage::FillText() {
    const std::string row = Id();
    bool translated = false;
    const std::string text = row.empty() ? row : LanguageController::GetText(row, translated);
    if (!text.empty()) {
        Label& label = *GetComponent<Label>();
        if (translated) LanguageController::SetLanguageFont(label);
        label.SetText(text);
        // Kept because the label now shows the translation, from which the row's id could no
        // longer be derived.
        id = row;
        filledText = text;
        filledLanguage = LanguageController::CurrentLanguage();
    }
    onFillText.Raise();
}

void TextLanguage::OnStart() {
    if (!GetComponent<Label>()->WasTextSet()) FillText();
}

// The labels of a persistent object are never loaded again, so they follow a new language when they next appear.
void TextLanguage::OnEnable() {
    if (filledText.empty() || filledLanguage == LanguageController::CurrentLanguage()) return;
    // A different text means that something else has written to the label since, so it is kept.
    if (GetComponent<Label>()->Text() == filledText) FillText();
}
