/*
 * Reads the conversation sheet row by row into Conversation assets. A change of the tables or the
 * language merely clears isParsed; the next call of Parse does the work. Parse walks the rows with
 * a shared cursor, which holds the open conversation and the place of its next line: ParseRow
 * opens a conversation at an id and writes one line, EndConversation cuts off what is left over,
 * and RemoveEmpty drops conversations without lines. Existing Conversation and Dialogue objects
 * are written over in place, not replaced.
 */
#include "story/ConversationParser.h"

#include "app/debug/DebugActivation.h"
#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/StartupHook.h"
#include "story/Actor.h"
#include "story/Conversation.h"
#include "story/ConversationData.h"

REGISTER_TYPE(ConversationParser);
STARTUP_HOOK(ConversationParser, OnRun);

namespace {

constexpr const char* emptyActor = "empty";

/// Where the rows go while they are read.
struct Cursor {
    Ref<Conversation> conversation;
    // Index of the next line to write, never above the number of lines that the conversation has.
    size_t position = 0;
};

Cursor cursor;
/// The conversations that only the sheet has; they last for the run.
std::vector<std::shared_ptr<Conversation>> made;

// For expressions: blanks inside go too, so "Very Happy" becomes "veryhappy".
std::string KeyOf(std::string_view text) {
    return Text::ToLower(Text::Replace(text, " ", ""));
}

// For names of actors: blanks inside stay, so " Old Man " becomes "old man", to match the
// lower-case keys of allActors.
std::string Tidy(std::string_view text) {
    return Text::ToLower(Text::Trim(text));
}

void AddActor(Conversation& conversation, const Ref<Actor>& actor) {
    if (actor && std::ranges::find(conversation.actors, actor) == conversation.actors.end())
        conversation.actors.push_back(actor);
}

std::vector<ActorInDialogue> ActorsOf(ConversationData& row, Conversation& conversation, int line) {
    // Sized by the row, so that index k stays portrait slot k. A blank or unknown name leaves its
    // slot empty and the others in place: "anna", "", "ben" fill slots 0 and 2.
    std::vector<ActorInDialogue> slots(row.actors.size());
    for (size_t k = 0; k < row.actors.size(); ++k) {
        if (row.actors[k].empty()) continue;
        row.actors[k] = Tidy(row.actors[k]);
        const Ref<Actor> actor = ConversationParser::allActors.ValueOr(row.actors[k]);
        if (!actor) {
            Log::Info("{} actor not found!", row.actors[k]);
            continue;
        }
        std::string key = k < row.expressions.size() ? KeyOf(row.expressions[k]) : "";
        if (!key.empty() && !actor->expressions.Contains(key)) {
            Log::Error("Expression not found in line {}: {} {}", line, actor->Name(), key);
            // The actor still appears, with her usual face.
            key.clear();
        }
        slots[k] = {actor, key};
        AddActor(conversation, actor);
    }
    return slots;
}

}  // namespace

void ConversationParser::Describe(Type<ConversationParser>&) {}

void ConversationParser::OnRun() {
    isParsed = false;
    // With the map gone, the next OnCreate or Parse loads the authored assets again.
    allConversations.reset();
}

void ConversationParser::OnCreate() {
    DataStorage::onBigSheetUpdate.Subscribe(this, [] { isParsed = false; });
    // The lines store text already picked for one language, so a new language needs a new parse.
    LanguageController::onLanguageChanged.Subscribe(this, [] { isParsed = false; });
    if (!allConversations) LoadAuthored();
}

void ConversationParser::LoadAuthored() {
    allConversations.emplace();
    for (const Ref<Conversation>& conversation : Resources::LoadAll<Conversation>("Conversations"))
        allConversations->Add(conversation->Name(), conversation);
    for (const Ref<Actor>& actor : Resources::LoadAll<Actor>("Dialogue Characters"))
        allActors.Add(Text::ToLower(actor->Name()), actor);
}

const std::string& ConversationParser::SheetName() {
    return SHVAsset::Large().SheetOf<ConversationData>().sheetName;
}

void ConversationParser::ChangeSheet(std::string sheetName) {
    SHVAsset::Large().SheetOf<ConversationData>().sheetName = std::move(sheetName);
}

void ConversationParser::Parse() {
    // Set before the rows are read, so a further call returns at once until something clears the
    // flag.
    if (std::exchange(isParsed, true)) return;
    if (!allConversations) LoadAuthored();
    const auto rows = SHVAsset::Large().GetSheet<ConversationData>(SheetName());
    Log::Warning("parsing {} {} Lines", SheetName(), rows.size());
    cursor = {};
    const std::string prefix = DebugActivation::CheckTester() ? "error in line " : "";
    for (size_t i = 0; i < rows.size(); ++i) {
        // The sheet's own numbering: its first row is line 2, below the names of the columns.
        const int line = static_cast<int>(i) + 2;
        // Each row has a call of its own, labelled with its line number for testers and with an
        // empty text for others.
        ExtendedBehaviour::CallbackWithTryCatch([&] { ParseRow(*rows[i], line); },
                                                prefix.empty() ? prefix : prefix + std::to_string(line));
    }
    // No id follows the last conversation to close it, so it is closed here.
    EndConversation();
    cursor = {};
    RemoveEmpty();
}

void ConversationParser::ParseRow(ConversationData& row, int line) {
    if (!row.conversationId.empty()) {
        EndConversation();
        cursor.position = 0;
        cursor.conversation = allConversations->ValueOr(row.conversationId);
        if (!cursor.conversation) {
            cursor.conversation = made.emplace_back(MakeAsset<Conversation>(row.conversationId)).get();
            allConversations->Add(row.conversationId, cursor.conversation);
        }
    }
    if (!cursor.conversation) throw std::logic_error("a line comes before the first conversationId");
    // Message() also sets row.isTranslated, so it has to run before that flag is copied below.
    const std::string& message = row.Message();
    // A blank row adds no line, but an id on it has already opened its conversation.
    if (message.empty() && row.talkingActor.empty() && row.actors.empty()) return;

    Conversation& conversation = *cursor.conversation;
    // Lines from an earlier parse are reused; a new one is added just when the position reaches
    // the end.
    if (cursor.position == conversation.dialogues.size())
        conversation.dialogues.push_back(std::make_shared<Dialogue>());
    Dialogue& dialogue = *conversation.dialogues[cursor.position];
    // A reused line could still hold the portraits of the earlier parse, which must not stay when
    // the row lists none.
    dialogue.actors.reset();
    if (!row.actors.empty()) dialogue.actors = ActorsOf(row, conversation, line);
    dialogue.message = message;
    dialogue.isTranslated = row.isTranslated;
    row.talkingActor = Tidy(row.talkingActor);
    for (const std::string& function : row.functionName) {
        if (function.starts_with("ForceSkin[") || function.starts_with("ChangeCG[")) {
            if (!conversation.cacheFunctions) conversation.cacheFunctions.emplace();
            conversation.cacheFunctions->push_back(function);
        }
    }
    // A blank is no actor's key, so the line falls to the "empty" actor below and gets
    // "ChangeName[ ]", which leaves no name to show.
    if (row.talkingActor.empty() || row.talkingActor == ".") row.talkingActor = " ";
    dialogue.talkingActor = allActors.ValueOr(row.talkingActor);
    dialogue.functionName = row.functionName;
    dialogue.functionDelay = row.functionDelay;
    if (!dialogue.talkingActor) {
        // Into the line only: the row is parsed again after every change of language.
        dialogue.talkingActor = allActors.ValueOr(emptyActor);
        dialogue.functionName.insert(dialogue.functionName.begin(), "ChangeName[" + row.talkingActor + "]");
        // Goes in at the front like the function, so that names and delays keep matching by index:
        // a delay list of 2 becomes 0, 2.
        dialogue.functionDelay.insert(dialogue.functionDelay.begin(), 0);
    }
    // Reached by finished lines only. After a row that returned early or threw, the next row
    // writes to the same place.
    ++cursor.position;
}

void ConversationParser::EndConversation() {
    // Drops lines left from a longer earlier version: with 5 old lines and 3 new rows the position
    // is 3, and the last two go.
    if (cursor.conversation) cursor.conversation->dialogues.resize(cursor.position);
}

void ConversationParser::RemoveEmpty() {
    allConversations->EraseIf([](const std::string& name, const Ref<Conversation>& conversation) {
        if (!conversation->dialogues.empty()) return false;
        Log::Info("removing empty dialogue {}", name);
        return true;
    });
}
