#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "story/Conversation.h"

class Image;
class Label;

/// Plays every conversation, in the scene "Dialogue": a line at a tap, with the portraits of those who take part.
class DialogueSystem final : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Type<DialogueSystem>& type);

    /// Opens "Dialogue" and plays the parsed conversation of that name, which must exist. Its end runs its own
    /// completion event when that has listeners, else `callback`, else opens the main menu. `playback` replays a
    /// conversation from the backlog, so that its end leads nowhere.
    static void PlayConversation(const std::string& conversationName, bool playback = false, Callback callback = {});
    /// The parsed conversation of that name, or none.
    static Ref<Conversation> FindConversation(const std::string& conversationName);

    /// Shows the next line, or ends the conversation after the last.
    void NextLine();
    /// Ends the conversation at once.
    void Skip();

private:
    void OnStart() override;
    void ShowLine();
    void ShowPortraits();
    void End();

    /// The conversation to play when the scene opens.
    static inline Ref<Conversation> pending;
    static inline bool playback = false;
    static inline Callback onEnd;

    Ref<Label> speakerText;
    Ref<Label> messageText;
    Ref<SceneObject> speakerPlate;
    /// The portrait places, from the left.
    std::vector<Ref<Image>> slots;

    Ref<Conversation> playing;
    std::vector<ActorInDialogue> cast;
    size_t line = 0;
    bool ended = false;
};
