#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class DialogueSystem;
class InputField;

/// The testers' panel of the conversation screen: read the script from a draft sheet, play any conversation and try
/// script cells on what is on screen.
class DebugConversation final : public Component {
public:
    static void Describe(Type<DebugConversation>& type);

    /// From the next pull of the large tables on, and kept in the save.
    void SubmitSheetName(const std::string& sheetName);
    void SubmitConversationID(const std::string& conversationId);
    /// Cells separated by ",", run at once with the panel's delays.
    void SubmitFunctionName(const std::string& functionName);
    /// Numbers separated by ","; one that is no number rejects the whole entry.
    void SubmitFunctionDelay(const std::string& functionDelayString);

private:
    void OnStart() override;

    Ref<DialogueSystem> dialogueSystem;
    Ref<InputField> inputSheetName;
    std::vector<float> functionDelay;
};
