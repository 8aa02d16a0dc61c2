#include "story/dialogue/DialogueSystem.h"

#include "app/log/MyLog.h"
#include "app/navigation/UIFunctions.h"
#include "story/Conversation.h"
#include "story/ConversationParser.h"

void DialogueSystem::Describe(Type<DialogueSystem>&) {}
REGISTER_TYPE(DialogueSystem);

void DialogueSystem::PlayConversation(const std::string& conversationName, bool playback, Callback callback) {
    MyLog::Log("Opening dialogue: " + conversationName);
    DialogueSystem::playback = playback;
    const Ref<Conversation> conversation = FindConversation(conversationName);
    if (!conversation) throw std::runtime_error("There is no conversation " + conversationName);
    pending = conversation;
    if (callback) onEnd = std::move(callback);
    UIFunctions::GoToSceneStatic("Dialogue");
}

Ref<Conversation> DialogueSystem::FindConversation(const std::string& conversationName) {
    ConversationParser::Parse();
    const auto& all = ConversationParser::allConversations;
    return all ? all->ValueOr(conversationName) : nullptr;
}
