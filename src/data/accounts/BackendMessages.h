#pragma once

#include <string>

#include "app/language/LanguageController.h"
#include "platform/services/backend/BackendError.h"

namespace BackendMessages {

/// The error report in the player's language, such as "Invalid username or password (error 1003)".
inline std::string Shown(const BackendError& error) {
    return LanguageController::Translate(error.message) + " (" +
           LanguageController::Format("error {0}", static_cast<int>(error.code)) + ")";
}

}  // namespace BackendMessages
