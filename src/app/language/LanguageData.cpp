/*
 * Binds the sheet's columns to the row's fields by name and picks one text by language.
 */
#include "app/language/LanguageData.h"

#include "data/tables/SHVAsset.h"

REGISTER_SHEET(large, "Language Data", LanguageData);

void LanguageData::Describe(Type<LanguageData>& type) {
    type.Field("id", &LanguageData::id);
    type.Field("textID", &LanguageData::textID);
    type.Field("textEN", &LanguageData::textEN);
    type.Field("textPT", &LanguageData::textPT);
    type.Field("textES", &LanguageData::textES);
    type.Field("textCN", &LanguageData::textCN);
    type.Field("textJP", &LanguageData::textJP);
    type.Field("textKR", &LanguageData::textKR);
}

const std::string& LanguageData::In(LanguageType language) const {
    // Follows the order of LanguageType, not of the fields: EN is 0 and ID is 1. A new language
    // needs its column at the same position here.
    const std::array columns{&textEN, &textID, &textPT, &textES, &textCN, &textJP, &textKR};
    return *columns.at(static_cast<size_t>(language));
}
