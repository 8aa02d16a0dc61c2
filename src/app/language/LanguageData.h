#pragma once

#include <string>

#include "app/language/LanguageType.h"

template <class T>
class Type;

/// A row of "Language Data": one text in every language.
struct LanguageData {
    static void Describe(Type<LanguageData>& type);
    const std::string& In(LanguageType language) const;

    std::string id;
    std::string textID;
    std::string textEN;
    std::string textPT;
    std::string textES;
    std::string textCN;
    std::string textJP;
    std::string textKR;
};
