#include "story/dialogue/DialogueSystem.h"

#include "app/debug/DebugActivation.h"
#include "app/log/MyLog.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "platform/core/Lists.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/characters/CharacterInfo.h"
#include "story/Actor.h"
#include "story/Conversation.h"
#include "story/ConversationParser.h"

namespace {

/// How far a portrait that is not speaking fades towards the background.
const Color listening{0.62f, 0.58f, 0.66f, 1};
const Color speaking{1, 1, 1, 1};

}  // namespace

void DialogueSystem::Describe(Type<DialogueSystem>& type) {
    type.Field("speakerText", &DialogueSystem::speakerText);
    type.Field("messageText", &DialogueSystem::messageText);
    type.Field("speakerPlate", &DialogueSystem::speakerPlate);
    type.Field("slots", &DialogueSystem::slots);
    type.Action("NextLine", &DialogueSystem::NextLine);
    type.Action("Skip", &DialogueSystem::Skip);
}
REGISTER_TYPE(DialogueSystem);

void DialogueSystem::PlayConversation(const std::string& conversationName, bool playback, Callback callback) {
    MyLog::Log("Opening dialogue: " + conversationName);
    DialogueSystem::playback = playback;
    const Ref<Conversation> conversation = FindConversation(conversationName);
    if (!conversation) throw std::runtime_error("There is no conversation " + conversationName);
    pending = conversation;
    // Each end action is for its own conversation only, so that none is left over for the next.
    onEnd = std::move(callback);
    UIFunctions::GoToSceneStatic("Dialogue");
}

Ref<Conversation> DialogueSystem::FindConversation(const std::string& conversationName) {
    ConversationParser::Parse();
    const auto& all = ConversationParser::allConversations;
    return all ? all->ValueOr(conversationName) : nullptr;
}

void DialogueSystem::OnStart() {
    playing = pending;
    if (!playing || playing->dialogues.empty()) return End();
    ShowLine();
}

void DialogueSystem::NextLine() {
    if (ended) return;
    if (line + 1 < playing->dialogues.size()) {
        ++line;
        return ShowLine();
    }
    // Testers may stay on the last line to read it again.
    if (DebugActivation::CheckTester())
        return PopUp::Confirmation("Conversation end. Continue?", [self = Ref(this)] {
            if (self && !self->ended) self->End();
        });
    End();
}

void DialogueSystem::Skip() {
    if (!ended) End();
}

void DialogueSystem::ShowLine() {
    const Dialogue& dialogue = *playing->dialogues[line];
    if (dialogue.actors) {
        cast = *dialogue.actors;
        ShowPortraits();
    }
    const Ref<Actor>& talking = dialogue.talkingActor;
    const bool named = talking && talking->Name() != "Empty";
    speakerPlate->SetActive(named);
    if (named) speakerText->SetText(talking->Name());
    messageText->SetText(dialogue.message);
    for (size_t k = 0; k < slots.size() && k < cast.size(); ++k)
        slots[k]->SetColor(cast[k].actor == talking ? speaking : listening);
}

void DialogueSystem::ShowPortraits() {
    for (size_t k = 0; k < slots.size(); ++k) {
        const Ref<Image> slot = slots[k];
        const Ref<Actor> actor = k < cast.size() ? cast[k].actor : nullptr;
        slot->Self().SetActive(actor && actor->characterInfo);
        if (!slot->Self().IsActive()) continue;
        actor->characterInfo->GetPortrait(slot, [slot](Ref<Sprite> picture) { slot->SetSprite(picture); });
    }
}

void DialogueSystem::End() {
    ended = true;
    if (playing && !playing->dialogues.empty())
        Lists::AddUnique(DataStorage::currentData->conversationsWatched, playing->Name());
    DataStorage::Save();
    const Callback callback = std::exchange(onEnd, {});
    if (playback) return UIFunctions::GoToLastScene();
    if (playing && playing->onComplete.HasListeners()) return playing->onComplete.Raise();
    if (callback) return callback();
    UIFunctions::GoToSceneStatic("Character Select");
}
