/*
 * Maps the columns of a conversation sheet onto a row and picks the message in the player's
 * language, falling back to English. The same row type is registered for two sheets.
 */
#include "story/ConversationData.h"

#include "app/language/LanguageController.h"
#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(large, "Conversation Data", ConversationData);
// Scenes still being written, which testers play by renaming the conversation sheet to this one.
REGISTER_SHEET(large, "Conversation Draft", ConversationData);

void ConversationData::Describe(Type<ConversationData>& type) {
    type.Field("conversationId", &ConversationData::conversationId);
    type.Field("talkingActor", &ConversationData::talkingActor);
    for (size_t i = 0; i < messageColumns.size(); ++i) {
        type.Field(messageColumns[i], [i](ConversationData& row) -> std::string& { return row.messages[i]; });
    }
    // A column headed plain "message" fills slot 1, the same one as "messageID".
    type.Field("message", [](ConversationData& row) -> std::string& { return row.messages[1]; }).Alias();
    type.Field("actors", &ConversationData::actors);
    type.Field("expressions", &ConversationData::expressions);
    type.Field("functionName", &ConversationData::functionName);
    type.Field("functionDelay", &ConversationData::functionDelay);
}

const std::string& ConversationData::Message() {
    // The language's number is the index, so messageColumns has to keep the order of the
    // languages, with English first for the fallback.
    const std::string& own = messages.at(static_cast<size_t>(LanguageController::CurrentLanguage()));
    isTranslated = own.empty();
    return isTranslated ? messages.front() : own;
}
