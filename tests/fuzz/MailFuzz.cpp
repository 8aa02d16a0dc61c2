#include "fuzz/FuzzTarget.h"
#include "liveops/mail/MailboxSystem.h"
#include "platform/core/Json.h"

namespace {

// The mails that the backend keeps for the player.
void TakeMail(std::string_view bytes) {
    try {
        std::ignore = MailboxSystem::ParseBackendMails(std::string(bytes));
    } catch (const JsonError&) {
    }
}

const bool added = FuzzTargets::Add({"mail", TakeMail});

}  // namespace
