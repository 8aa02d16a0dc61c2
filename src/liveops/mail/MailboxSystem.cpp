/*
 * Builds the one list of mails that the rest of the mailbox reads. RefreshData joins the sheet's
 * rows with the backend's last list, filters and sorts them, and then raises onRefreshed. It runs
 * at start, on a sheet update and after a backend answer that could be read. RefreshPlayfabData
 * starts the request, and ReadMails takes its answer. All state is static, so the window and the
 * alert use it without holding this component.
 */
#include "liveops/mail/MailboxSystem.h"

#include <algorithm>

#include "app/log/MyLog.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "liveops/mail/MailSave.h"
#include "platform/core/Text.h"
#include "platform/core/types/JsonForm.h"
#include "platform/services/backend/Backend.h"

REGISTER_TYPE(MailboxSystem);

namespace {

constexpr const char* mailKey = "mail";

void ReadMails(const Backend::Data& data) {
    // Cleared before the early returns below, so that an answer without mails or with damaged ones
    // also ends the refresh.
    MailboxSystem::refreshingPlayfab = false;
    if (!data.contains(mailKey)) return MyLog::LogWarning("No Mail key found in playfab data");
    try {
        // The assignment happens only after the whole text is parsed: if parsing throws, the list
        // from the last good answer stays.
        MailboxSystem::playfabMails = MailboxSystem::ParseBackendMails(data.at(mailKey));
    } catch (const JsonError& error) {
        return MyLog::LogError(std::string("The backend's mails cannot be read: ") + error.what());
    }
    MailboxSystem::RefreshData();
}

}  // namespace

void MailboxSystem::OnStart() {
    DataStorage::onSheetUpdate.Subscribe(this, &MailboxSystem::RefreshData);
    RefreshData();
}

std::vector<MailboxData> MailboxSystem::ParseBackendMails(const std::string& json) {
    std::vector<MailboxData> mails;
    JsonForm::Read(Json::Parse(json), mails);
    // The backend sends the rewards as one text: a first string "a,,b" becomes the entries "a" and
    // "b". Strings after the first are ignored.
    for (MailboxData& mail : mails) {
        // An empty list, like an absent one, attaches nothing.
        mail.items = mail.items.empty() ? std::vector<std::string>{} : Text::Split(mail.items.front(), ',');
        std::erase(mail.items, std::string());
    }
    return mails;
}

bool MailboxSystem::IsFor(const MailboxData& mail, const std::string& playfabId) {
    if (mail.recipient == "all") return true;
    if (playfabId.empty()) return false;
    // Whole ids are compared, so the recipient "12,345" matches "12" but not "1". A blank after a
    // comma would become part of the id and prevent the match.
    const auto ids = Text::Split(mail.recipient, ',');
    return std::ranges::find(ids, playfabId) != ids.end();
}

// Needs a loaded save. A mail without a record counts as unread, since records are first made when
// the window lists the mail.
bool MailboxSystem::HasUnread() {
    const std::vector<MailSave>& saves = DataStorage::currentData->saveMails;
    return std::ranges::any_of(filteredMails, [&](const MailboxData& mail) {
        const auto save = std::ranges::find(saves, mail.id, &MailSave::id);
        return save == saves.end() || !save->read;
    });
}

// Sorting is stable and sheet rows are added first, so on an equal day they stay ahead of the
// backend's mails. Only the day number counts: 28 February comes before 3 March.
void MailboxSystem::RefreshData() {
    sheetMails.clear();
    for (const auto& row : SHVAsset::Main().GetSheet<MailboxData>()) sheetMails.push_back(*row);
    std::vector<MailboxData> candidates = sheetMails;
    if (playfabMails) candidates.insert(candidates.end(), playfabMails->begin(), playfabMails->end());
    // Before a save is loaded the id is empty, which leaves only the mails addressed to "all".
    const std::string playfabId = DataStorage::currentData ? DataStorage::currentData->playfabId : "";
    filteredMails.clear();
    for (MailboxData& mail : candidates) {
        // Moving is fine here because candidates is a copy; sheetMails and playfabMails keep their
        // mails for the next rebuild.
        if (IsFor(mail, playfabId) && mail.expireBase.Check()) filteredMails.push_back(std::move(mail));
    }
    // By the day of the month alone, as the mailbox has always sorted.
    std::ranges::stable_sort(filteredMails, std::greater{},
                             [](const MailboxData& mail) { return mail.expireBase.start.Day(); });
    // Raised last, because the listeners read filteredMails at once.
    onRefreshed.Raise();
}

void MailboxSystem::RefreshPlayfabData() {
    refreshingPlayfab = true;
    // The refresh button may be pressed before the sign-in has finished: the request waits for it.
    DataStorage::instance->StartRoutine([]() -> Routine {
        co_await Wait::Until(&Backend::IsSignedIn);
        MyLog::Log("getting playfab mail for id: " +
                   (DataStorage::currentData ? DataStorage::currentData->playfabId : ""));
        Backend::GetUserReadOnlyData({mailKey}, ReadMails, [](const BackendError& error) {
            refreshingPlayfab = false;
            MyLog::LogError("Got error getting read-only user Mail data:\n" + error.Report());
        });
    }());
}
