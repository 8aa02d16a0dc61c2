/*
 * Fills the labels of a hidden template entry with each new line and spawns a visible copy under
 * the same parent; opening the window scrolls to the newest.
 */
#include "story/dialogue/BacklogWindow.h"

#include "data/utility/ExtendedBehaviour.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/ScrollView.h"

REGISTER_TYPE(BacklogWindow);

void BacklogWindow::Describe(Type<BacklogWindow>& type) {
    type.Field("dialoguePref", &BacklogWindow::dialoguePref);
    type.Field("nameText", &BacklogWindow::nameText);
    type.Field("messageText", &BacklogWindow::messageText);
    type.Field("scrollRect", &BacklogWindow::scrollRect);
}

void BacklogWindow::AddDialogue(const std::string& actorName, const std::string& message, Ref<Font> font) {
    nameText->SetText(actorName);
    messageText->SetFont(std::move(font));
    // "<size=40>" becomes "<40>", which is no size tag any more.
    messageText->SetText(Text::Replace(message, "<size=", "<"));
    Spawn(dialoguePref, dialoguePref->Parent())->SetActive(true);
}

void BacklogWindow::OnStart() {
    dialoguePref->SetActive(false);
}

void BacklogWindow::OnEnable() {
    ExtendedBehaviour::WaitSeconds(*this, Wait::EndOfFrame(), [this] {
        // The end depends on the height of the content, so the layout is rebuilt before scrolling.
        scrollRect->Content().RebuildLayout();
        scrollRect->ScrollToEnd();
    });
}
