#pragma once

#include <vector>

#include "liveops/mail/MailboxData.h"
#include "platform/scene/Component.h"

/// Keeps the mails that the backend holds for the player, beside those of "Mailbox Data".
class MailboxSystem final : public Component {
public:
    static void Describe(Type<MailboxSystem>&) {}

    /// Asks the backend for the player's mails once the client is signed in.
    static void RefreshPlayfabData();

    /// The backend's list, as last read.
    static inline std::vector<MailboxData> playfabMails;
    /// A read of the backend's list is under way.
    static inline bool refreshingPlayfab = false;
};
