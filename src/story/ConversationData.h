#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/types/Type.h"

/// A row of a conversation sheet: one line of a script, or the start of a conversation when it names one.
struct ConversationData {
    /// In the order of the languages.
    static constexpr std::array messageColumns{"messageEN", "messageID", "messagePT", "messageES",
                                               "messageCN", "messageJP", "messageKR"};

    static void Describe(Type<ConversationData>& type);

    /// In the player's language. An empty cell gives the English one, and sets `isTranslated`.
    const std::string& Message();

    /// Present only on the first row of a conversation.
    std::string conversationId;
    /// An actor's name, or a name to show; "." or empty shows none.
    std::string talkingActor;
    /// The English line stands in for a missing translation.
    bool isTranslated = false;
    std::array<std::string, messageColumns.size()> messages;
    /// One a portrait slot; an empty one leaves its slot empty. None: the portraits stay as they were.
    std::vector<std::string> actors;
    /// An expression for each of `actors`; may be shorter.
    std::vector<std::string> expressions;
    /// Script functions to run on this line.
    std::vector<std::string> functionName;
    /// Seconds before the function of the same index.
    std::vector<float> functionDelay;
};
