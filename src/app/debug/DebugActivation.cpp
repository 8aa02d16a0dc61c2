#include "app/debug/DebugActivation.h"

#include <algorithm>

#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "liveops/mail/MailboxData.h"
#include "platform/core/Text.h"

namespace {

constexpr const char* testerMails[] = {"tester_muffin", "exclusion"};

}  // namespace

bool DebugActivation::CheckTester() {
    if (forceNotTester || !DataStorage::currentData) return false;
    const std::string& playerId = DataStorage::currentData->playfabId;
    if (playerId.empty()) return false;
    return std::ranges::any_of(testerMails, [&](const char* id) {
        const auto mail = SHVAsset::Main().GetFromSheet<MailboxData>(id);
        return mail && std::ranges::count(Text::Split(mail->recipient, ','), playerId) > 0;
    });
}
