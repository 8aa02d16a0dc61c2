/*
 * Hides the notice at start if the stored flag is 1, the value that Close writes; otherwise it
 * stays up.
 */
#include "app/settings/PrivacyPolicy.h"

#include "platform/storage/StoredSettings.h"

void PrivacyPolicy::Describe(Type<PrivacyPolicy>& type) {
    type.Action("Close", &PrivacyPolicy::Close);
}
REGISTER_TYPE(PrivacyPolicy);

void PrivacyPolicy::OnStart() {
    if (StoredSettings::GetInt(acceptedKey) == 1) Self().SetActive(false);
}

void PrivacyPolicy::Close() {
    StoredSettings::SetInt(acceptedKey, 1);
}
