/*
 * Switches an object on while a listed mail is unread, at start and after each rebuild of the mail
 * list.
 */
#include "liveops/mail/MailAlert.h"

#include "liveops/mail/MailboxSystem.h"

void MailAlert::Describe(Type<MailAlert>& type) {
    type.Field("alert", &MailAlert::alert);
}
REGISTER_TYPE(MailAlert);

void MailAlert::OnStart() {
    MailboxSystem::onRefreshed.Subscribe(this, &MailAlert::Refresh);
    Refresh();
}

void MailAlert::Refresh() {
    alert->SetActive(MailboxSystem::HasUnread());
}
