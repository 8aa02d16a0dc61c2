/*
 * Draws the list of mails, opens one to its message and items, and pays out those items once.
 * MailboxSystem supplies the mails, while the read and claimed marks live in the save as one
 * record per mail id. Opening and claiming both change the record, save, and then redraw the whole
 * list through RefreshMails. That redraw can add and erase records, so a reference to one must not
 * be kept across it.
 */
#include "liveops/mail/MailboxWindow.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "liveops/mail/MailSave.h"
#include "liveops/mail/MailboxData.h"
#include "liveops/mail/MailboxSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"

namespace {

// The values index mailIcons, so their order must match the order of the sprites there.
enum MailIcon { withoutItems, waiting, claimed };

// Finds the record of a mail or adds an unread, unclaimed one. Adding may move the whole vector,
// so a reference returned earlier can be invalid after the next call.
MailSave& SaveOf(const std::string& id) {
    std::vector<MailSave>& saves = DataStorage::currentData->saveMails;
    const auto found = std::ranges::find(saves, id, &MailSave::id);
    if (found != saves.end()) return *found;
    return saves.emplace_back(MailSave{.id = id});
}

}  // namespace

void MailboxWindow::Describe(Type<MailboxWindow>& type) {
    type.Field("mailButtonPref", &MailboxWindow::mailButtonPref);
    type.Field("mailDetailWindow", &MailboxWindow::mailDetailWindow);
    type.Field("mailIcons", &MailboxWindow::mailIcons);
    type.Field("messageDetail", &MailboxWindow::messageDetail);
    type.Field("titleDetail", &MailboxWindow::titleDetail);
    type.Field("listItem", &MailboxWindow::listItem);
    type.Field("claimButton", &MailboxWindow::claimButton);
    type.Field("alert", &MailboxWindow::alert);
    type.Field("emptyNote", &MailboxWindow::emptyNote);
    type.Action("RefreshMails", &MailboxWindow::RefreshMails);
    type.Action("RefreshPlayfabMail", &MailboxWindow::RefreshPlayfabMail);
}
REGISTER_TYPE(MailboxWindow);

void MailboxWindow::OnStart() {
    // The list is built before the first drawing, and this window subscribes to its rebuilds only
    // afterwards, so the start draws it once.
    MailboxSystem::RefreshData();
    mailButtonPref->SetActive(false);
    RefreshMails();
    DataStorage::onSheetUpdate.Subscribe(this, &MailboxWindow::RefreshMails);
    // The backend's answer comes after the press of the refresh button, and the list must show it.
    MailboxSystem::onRefreshed.Subscribe(this, &MailboxWindow::RefreshMails);
}

// Rebuilds all entries from filteredMails instead of updating them. It needs a loaded save,
// because each listed mail gets a record here.
void MailboxWindow::RefreshMails() {
    if (alert) alert->SetActive(false);
    for (const Ref<SceneObject>& child : mailButtonPref->Parent()->Children()) {
        // The template is a child of the same parent as its copies and must survive, or there
        // would be nothing left to spawn from.
        if (child != mailButtonPref) child->Destroy();
    }
    std::vector<std::string> listed;
    for (const MailboxData& mail : MailboxSystem::filteredMails) {
        listed.push_back(mail.id);
        MailSave& save = SaveOf(mail.id);
        const Ref<SceneObject> entry = Spawn(mailButtonPref, mailButtonPref->Parent());
        // The template was switched off at start, so the copy is switched on explicitly.
        entry->SetActive(true);
        entry->At("Text/Title").GetComponent<Label>()->SetText(LanguageController::Translate(mail.title));
        // A letter open from the beginning has no date worth showing.
        const DateTime start = mail.expireBase.start;
        entry->At("Text/Start").GetComponent<Label>()->SetText(start == DateTime::Min() ? "" : LanguageController::Date(start));
        entry->At("New").SetActive(!save.read);
        if (!save.read && alert) alert->SetActive(true);
        // Having no items takes precedence over the claimed mark: an empty mail shows the first
        // icon, a mail with items the second until it is claimed, then the third.
        const MailIcon icon = mail.items.empty() ? withoutItems : save.claimed ? claimed : waiting;
        entry->At("Icon Frame/Icon").GetComponent<Image>()->SetSprite(mailIcons.at(icon));
        // The handler holds its own copy of the mail, because filteredMails may be rebuilt before
        // the click. The record is looked up at the click for the same reason: saveMails may have
        // moved by then.
        entry->GetComponent<Button>()->onClick.Subscribe(entry,
                                                         [this, mail, id = mail.id] { OpenMail(mail, SaveOf(id)); });
    }
    if (emptyNote) emptyNote->SetActive(listed.empty());
    // Until the backend's list has been read, its mails are missing from listed. Erasing records
    // now would forget which of them were read and claimed, and their items could be claimed
    // again.
    if (!MailboxSystem::playfabMails) return;
    std::erase_if(DataStorage::currentData->saveMails,
                  [&](const MailSave& save) { return std::ranges::find(listed, save.id) == listed.end(); });
}

// Shows one mail and prepares its claim. Neither parameter is used after RefreshMails at the end,
// which destroys the entry that was clicked and may erase or move records.
void MailboxWindow::OpenMail(const MailboxData& mail, MailSave& save) {
    save.read = true;
    Transition::Show(*mailDetailWindow);
    messageDetail->SetText(LanguageController::Translate(mail.message));
    titleDetail->SetText(LanguageController::Translate(mail.title));
    // Drops the handler left by a mail opened before, so that one press does not run Claim twice.
    claimButton->onClick.Unsubscribe(this);
    openedId = mail.id;
    openedItems.clear();
    bool readable = !mail.items.empty();
    if (readable) {
        try {
            // Parsed twice: this list is kept for Claim to pay out, the other is only for display.
            // If either step throws, the kept list is emptied and no claim is offered.
            openedItems = Inventory::ParseItemsReqList(mail.items);
            Inventory::ShowItems(Inventory::ParseItemsReq(mail.items, true), *listItem, true);
        } catch (const std::exception& error) {
            // A damaged mail still shows its message; its items stay unclaimed until it is mended.
            MyLog::LogError("The items of mail " + mail.id + " cannot be read: " + error.what());
            openedItems.clear();
            readable = false;
        }
    }
    listItem->SetActive(readable);
    claimButton->Self().SetActive(readable && !save.claimed);
    if (readable && !save.claimed) claimButton->onClick.Subscribe(this, &MailboxWindow::Claim);
    DataStorage::Save();
    RefreshMails();
}

void MailboxWindow::Claim() {
    // Looked up again by id, since the redraw after opening may have moved the records.
    MailSave& save = SaveOf(openedId);
    if (save.claimed) return;
    // Marked before the items are given, so that a second call stops at the check above.
    save.claimed = true;
    PopUp::ShowGetItems(openedItems, "Items Earned!", false, true, {}, ItemSource::Other, true);
    claimButton->Self().SetActive(false);
    DataStorage::Save();
    RefreshMails();
}

void MailboxWindow::RefreshPlayfabMail() {
    MailboxSystem::RefreshPlayfabData();
}
