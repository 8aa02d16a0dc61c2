/*
 * Lets a tester choose the script's sheet, start a conversation by id and run cells against the
 * dialogue player found in the scene. The sheet name is kept in the saved data and applied again
 * at start; the delays stay in this panel and go along with each later run of cells.
 */
#include "story/dialogue/DebugConversation.h"

#include "app/log/MyLog.h"
#include "data/hub/DataStorage.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/InputField.h"
#include "story/ConversationParser.h"
#include "story/dialogue/DialogueSystem.h"

REGISTER_TYPE(DebugConversation);

void DebugConversation::Describe(Type<DebugConversation>& type) {
    type.Field("inputSheetName", &DebugConversation::inputSheetName);
    type.Action("SubmitSheetName", &DebugConversation::SubmitSheetName);
    type.Action("SubmitConversationID", &DebugConversation::SubmitConversationID);
    type.Action("SubmitFunctionName", &DebugConversation::SubmitFunctionName);
    type.Action("SubmitFunctionDelay", &DebugConversation::SubmitFunctionDelay);
}

void DebugConversation::OnStart() {
    dialogueSystem = World::FindComponent<DialogueSystem>();
    const std::string& saved = DataStorage::currentData->conversationSheetName;
    inputSheetName->SetText(saved);
    if (!saved.empty()) ConversationParser::ChangeSheet(saved);
    // With nothing saved, the field shows the sheet in use instead.
    if (inputSheetName->Text().empty()) inputSheetName->SetText(ConversationParser::SheetName());
}

void DebugConversation::SubmitSheetName(const std::string& sheetName) {
    ConversationParser::ChangeSheet(sheetName);
    DataStorage::currentData->conversationSheetName = sheetName;
    DataStorage::Save();
}

void DebugConversation::SubmitConversationID(const std::string& conversationId) {
    MyLog::Log("trying to play : " + conversationId);
    DialogueSystem::PlayConversation(conversationId);
}

void DebugConversation::SubmitFunctionName(const std::string& functionName) {
    // The comma parts cells and the semicolon parts arguments, so "Fade[1;2],PauseMusic" is two
    // cells.
    dialogueSystem->StartDialougeFunctions(Text::Split(functionName, ','), functionDelay);
}

void DebugConversation::SubmitFunctionDelay(const std::string& functionDelayString) {
    // Gathered apart and moved over at the end, so an entry like "1,x" leaves the earlier delays
    // as they were.
    std::vector<float> delays;
    for (const std::string& piece : Text::Split(functionDelayString, ',')) {
        // Trimmed, so "0, 0.5" is read as 0 and 0.5.
        const auto number = Numbers::ParseFloat(Text::Trim(piece));
        if (!number) {
            Log::Error("The delay {} is no number", piece);
            return;
        }
        delays.push_back(static_cast<float>(*number));
    }
    functionDelay = std::move(delays);
}
