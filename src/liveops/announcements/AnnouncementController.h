#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;

/// The announcement window: one entry for each row of "Announcement Data", the last row first. An entry opens to its
/// text and picture when pressed, and closes again.
class AnnouncementController final : public Component {
public:
    static void Describe(Type<AnnouncementController>& type);

private:
    void OnStart() override;
    void AddEntry(const struct AnnouncementData& row, float closedHeight);
    static void Toggle(SceneObject& entry, float closedHeight);

    /// The heading and the body of the entry template, filled for each row before it is copied.
    Ref<Label> titleDateText;
    Ref<Label> content;
    /// The entry template, at its closed height. Its first child holds the open entry, with "Details/Thumbnail".
    Ref<Button> annButton;
};
