/*
 * Hands its label to the account controller on each enable; without a controller the label keeps
 * its text.
 */
#include "data/accounts/CloudSavePanel.h"

#include "data/accounts/GooglePlayController.h"
#include "platform/ui/Label.h"

void CloudSavePanel::Describe(Type<CloudSavePanel>& type) {
    type.Field("label", &CloudSavePanel::label);
}
REGISTER_TYPE(CloudSavePanel);

void CloudSavePanel::OnEnable() {
    if (GooglePlayController::instance) GooglePlayController::instance->CheckLastSaved(label);
}
