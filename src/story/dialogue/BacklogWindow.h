#pragma once

#include <string>

#include "platform/scene/Component.h"

class Font;
class Label;
class ScrollView;

/// The lines of the conversation so far, newest at the bottom.
class BacklogWindow final : public Component {
public:
    static void Describe(Type<BacklogWindow>& type);

    /// Adds an entry; size markup in the message is neutralised so that every entry reads alike.
    void AddDialogue(const std::string& actorName, const std::string& message, Ref<Font> font);

private:
    void OnStart() override;
    void OnEnable() override;

    Ref<SceneObject> dialoguePref;
    Ref<Label> nameText;
    Ref<Label> messageText;
    Ref<ScrollView> scrollRect;
};
