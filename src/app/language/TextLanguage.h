#pragma once

#include "app/language/LanguageType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// Fills its object's label from "Language Data" when it starts. Every label of the theme has one; it leaves alone a
/// text that code has set.
class TextLanguage final : public Component {
public:
    static void Describe(Type<TextLanguage>& type);
    /// The row that it shows: its `id`, or else the label's text in lower case. Empty when it does not translate.
    std::string Id() const;
    void FillText();

    Event<> onFillText;

private:
    void OnStart() override;
    void OnEnable() override;

    std::string id;
    /// Off for a name, or for a sample that code replaces.
    bool translate = true;

    std::string filledText;
    LanguageType filledLanguage = LanguageType::EN;
};
