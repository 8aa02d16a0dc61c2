#include "data/tables/Descriptions.h"

#include "app/language/LanguageController.h"

const std::string& Descriptions::Current() const {
    // The columns follow the order of the languages.
    const std::string& own = texts[static_cast<size_t>(LanguageController::CurrentLanguage())];
    return own.empty() ? texts.front() : own;
}
