#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class Button;
class Label;
class Sprite;
struct MailboxData;
struct MailSave;

/// The mailbox: the player's letters, newest day first, each opened to its message and the items it carries, which
/// are claimed once.
class MailboxWindow final : public Component {
public:
    static void Describe(Type<MailboxWindow>& type);

    void RefreshMails();
    void OpenMail(const MailboxData& mail, MailSave& save);
    /// Asks the backend for the player's mails again; the list is redrawn when they arrive.
    void RefreshPlayfabMail();

private:
    void OnStart() override;
    void Claim();

    Ref<SceneObject> mailButtonPref;
    Ref<SceneObject> mailDetailWindow;
    /// A letter without items, one whose items wait, one whose items were claimed.
    std::vector<Ref<Sprite>> mailIcons;
    Ref<Label> messageDetail;
    Ref<Label> titleDetail;
    Ref<SceneObject> listItem;
    Ref<Button> claimButton;
    /// Shown while a listed letter is unread.
    Ref<SceneObject> alert;
    /// Says why the list is empty.
    Ref<SceneObject> emptyNote;

    std::string openedId;
    std::vector<ItemQty> openedItems;
};
