#pragma once

#include <optional>
#include <string>
#include <vector>

#include "liveops/mail/MailboxData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// Keeps the player's mails: the rows of "Mailbox Data" joined with the list that the backend holds for the player,
/// those addressed to the player and open today, in the order of the mailbox.
class MailboxSystem final : public Component {
public:
    static void Describe(Type<MailboxSystem>&) {}

    /// Reads "Mailbox Data" again and rebuilds the player's list.
    static void RefreshData();
    /// Asks the backend for the player's mails once the client is signed in.
    static void RefreshPlayfabData();
    /// Whether the mail is for everybody or names this backend id. An empty id is nobody's.
    static bool IsFor(const MailboxData& mail, const std::string& playfabId);
    /// Reads the backend's mail list, whose "items" hold the whole reward text in their first string.
    static std::vector<MailboxData> ParseBackendMails(const std::string& json);
    /// Whether a listed mail has not been opened.
    static bool HasUnread();

    static inline std::vector<MailboxData> sheetMails;
    /// The backend's list, as last read; none until its first answer in this run.
    static inline std::optional<std::vector<MailboxData>> playfabMails;
    /// The mails shown, in order.
    static inline std::vector<MailboxData> filteredMails;
    /// A read of the backend's list is under way.
    static inline bool refreshingPlayfab = false;
    /// Raised after the list is rebuilt.
    static inline Event<> onRefreshed;

private:
    void OnStart() override;
};
