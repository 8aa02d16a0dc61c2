#pragma once

#include "platform/scene/Component.h"

/// Marks the mailbox's door while a letter waits unread.
class MailAlert final : public Component {
public:
    static void Describe(Type<MailAlert>& type);

private:
    void OnStart() override;
    void Refresh();

    Ref<SceneObject> alert;
};
