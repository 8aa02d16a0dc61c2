/*
 * Registers the conversation asset and describes its completion event; ConversationParser fills
 * the lines.
 */
#include "story/Conversation.h"

#include "story/Actor.h"

REGISTER_TYPE(Conversation);

void Conversation::Describe(Type<Conversation>& type) {
    type.Field("onComplete", &Conversation::onComplete);
}
