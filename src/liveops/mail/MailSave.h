#pragma once

#include <string>

#include "platform/core/types/Type.h"

/// The saved state of one mail.
struct MailSave {
    static void Describe(Type<MailSave>& type);

    std::string id;
    bool read = false;
    bool claimed = false;
};
