#pragma once

#include <string>
#include <vector>

#include "data/time/ExpireBase.h"
#include "platform/core/types/Type.h"

/// A mail, from "Mailbox Data" or from the backend's list: both share one space of ids.
struct MailboxData {
    static void Describe(Type<MailboxData>& type);

    std::string id;
    /// "all", or backend ids separated by commas, without blanks.
    std::string recipient;
    std::string title;
    std::string message;
    /// Exact reward entries; none for a mail without items.
    std::vector<std::string> items;
    ExpireBase expireBase;
};
