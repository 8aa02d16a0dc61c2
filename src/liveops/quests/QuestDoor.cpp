/*
 * Sets the badge whenever the door is enabled, through a static check that needs no open quest
 * window.
 */
#include "liveops/quests/QuestDoor.h"

#include "liveops/quests/QuestWindow.h"

void QuestDoor::Describe(Type<QuestDoor>& type) {
    type.Field("badge", &QuestDoor::badge);
}
REGISTER_TYPE(QuestDoor);

void QuestDoor::OnEnable() {
    badge->SetActive(QuestWindow::AnyClaimable());
}
