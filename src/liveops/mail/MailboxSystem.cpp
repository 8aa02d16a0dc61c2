#include "liveops/mail/MailboxSystem.h"

#include "app/log/MyLog.h"
#include "platform/core/types/JsonForm.h"
#include "platform/services/backend/Backend.h"

REGISTER_TYPE(MailboxSystem);

namespace {

constexpr const char* mailKey = "mail";

void ReadMails(const Backend::Data& data) {
    MailboxSystem::refreshingPlayfab = false;
    if (!data.contains(mailKey)) return MyLog::LogWarning("No Mail key found in playfab data");
    try {
        std::vector<MailboxData> mails;
        JsonForm::Read(Json::Parse(data.at(mailKey)), mails);
        MailboxSystem::playfabMails = std::move(mails);
    } catch (const JsonError& error) {
        MyLog::LogError(std::string("The backend's mails cannot be read: ") + error.what());
    }
}

}  // namespace

void MailboxSystem::RefreshPlayfabData() {
    if (!Backend::IsSignedIn()) return;
    refreshingPlayfab = true;
    Backend::GetUserReadOnlyData({mailKey}, ReadMails, [](const BackendError& error) {
        refreshingPlayfab = false;
        MyLog::LogError("Got error getting read-only user Mail data:\n" + error.Report());
    });
}
