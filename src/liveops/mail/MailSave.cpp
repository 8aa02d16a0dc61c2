/*
 * Binds the saved fields of a mail to their names.
 */
#include "liveops/mail/MailSave.h"

void MailSave::Describe(Type<MailSave>& type) {
    type.Field("id", &MailSave::id);
    type.Field("read", &MailSave::read);
    type.Field("claimed", &MailSave::claimed);
}
