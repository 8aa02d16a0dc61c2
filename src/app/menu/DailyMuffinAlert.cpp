/*
 * Shows the alert while the loaded save has not set its muffinDaily flag, checking at the start,
 * at each enabling and after a click on the object's button.
 */
#include "app/menu/DailyMuffinAlert.h"

#include "data/hub/DataStorage.h"
#include "platform/ui/controls/Button.h"

void DailyMuffinAlert::Describe(Type<DailyMuffinAlert>& type) {
    type.Field("alert", &DailyMuffinAlert::alert);
}
REGISTER_TYPE(DailyMuffinAlert);

void DailyMuffinAlert::OnStart() {
    // After the door's own action, which claims them.
    if (const Ref<Button> door = GetComponent<Button>()) door->onClick.Subscribe(this, &DailyMuffinAlert::Refresh);
    Refresh();
}

void DailyMuffinAlert::OnEnable() {
    Refresh();
}

void DailyMuffinAlert::Refresh() {
    // Without loaded data the alert is hidden.
    alert->SetActive(DataStorage::currentData && !DataStorage::currentData->muffinDaily);
}
