#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

class Conversation;

/// Plays every conversation, in the scene "Dialogue".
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

    /// The conversation to play when the scene opens.
    static inline Ref<Conversation> pending;

private:
    static inline bool playback = false;
    static inline Callback onEnd;
};
