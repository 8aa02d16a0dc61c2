#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/core/types/Type.h"

class Sprite;

/// A hero's speech bubbles outside conversations, by chat id, from "Bubble Chat Data".
class BubbleChatData {
public:
    /// A row of "Bubble Chat Data". Its text is the "Language Data" row "bubble", the hero and the chat id.
    struct BubbleChatSheetData {
        static void Describe(Type<BubbleChatSheetData>& type);

        std::string chatId;
        /// Compared in lower case.
        std::string characterName;
        /// Empty for her usual face.
        std::string expression;
    };

    /// One thing to say.
    struct ChatStruct {
        /// None for those of the sheet.
        Ref<Sprite> expression;
        std::string expressionString;
        /// The id of its text in "Language Data".
        std::string message;
    };

    /// Reads the sheet again at every update of the tables.
    static void Init();
    static void Parse();

    /// By the hero's name in lower case.
    static inline OrderedMap<std::string, BubbleChatData> allBubbleChatData;

    OrderedMap<std::string, ChatStruct> chatStructs;
};
