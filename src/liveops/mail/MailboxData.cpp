/*
 * Registers the row type of the "Mailbox Data" sheet and binds its columns; the backend's JSON
 * list is read into the same type.
 */
#include "liveops/mail/MailboxData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Mailbox Data", MailboxData);

void MailboxData::Describe(Type<MailboxData>& type) {
    type.Field("id", &MailboxData::id);
    type.Field("recipient", &MailboxData::recipient);
    type.Field("title", &MailboxData::title);
    type.Field("message", &MailboxData::message);
    type.Field("items", &MailboxData::items);
    ExpireBase::AddColumns(type, &MailboxData::expireBase);
}
