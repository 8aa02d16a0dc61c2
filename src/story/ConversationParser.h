#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

class Actor;
class Conversation;
struct ConversationData;

/// Turns the rows of the conversation sheet into conversations, when one is first needed after the tables or the
/// language changed. Lives on the data hub, which makes it before anybody asks for a conversation.
class ConversationParser final : public Component {
public:
    static void Describe(Type<ConversationParser>& type);

    /// Forgets what any earlier run parsed.
    static void OnRun();
    /// Parses the sheet, unless it has been parsed for the tables and the language in use.
    static void Parse();
    /// Reads the conversations from another sheet from the next pull of the large tables on.
    static void ChangeSheet(std::string sheetName);
    /// The name of the sheet that is read now.
    static const std::string& SheetName();

    /// By name; none until the first parser is made.
    static inline std::optional<OrderedMap<std::string, Ref<Conversation>>> allConversations;
    /// By name in lower case.
    static inline OrderedMap<std::string, Ref<Actor>> allActors;
    static inline bool isParsed = false;

private:
    void OnCreate() override;

    static void LoadAuthored();
    static void ParseRow(ConversationData& row, int line);
    static void EndConversation();
    static void RemoveEmpty();
};
