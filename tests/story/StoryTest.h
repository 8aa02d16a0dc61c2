#pragma once

#include <string>
#include <vector>

#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Json.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "service/Service.h"
#include "story/ConversationParser.h"
#include "story/dialogue/DialogueSystem.h"
#include "support/Game.h"
#include "support/Journeys.h"

/// The conversation player in the scene "Dialogue", on the game's own script or on rows of the test's own.
class StoryTest : public HubTest {
protected:
    StoryTest() { DataStorage::currentData->prologueDone = true; }

    static Json Row(std::initializer_list<std::pair<const char*, const char*>> cells) {
        Json row = Json::Object();
        for (const auto& [column, text] : cells) row.Set(column, text);
        return row;
    }

    /// Makes these rows the conversation script.
    void Serve(std::vector<Json> rows) {
        game.GetService().Sheets().SetRows("large", "Conversation Data", Json::Array(std::move(rows)));
        bool pulled = false;
        SHVAsset::Large().PullData([&pulled](bool) { pulled = true; });
        game.RunUntil("the large tables", [&pulled] { return pulled; });
        ConversationParser::isParsed = false;
    }

    /// Opens the conversation and waits for its first line to be typed out.
    void Play(const std::string& name, bool playback = false, DialogueSystem::Callback callback = {}) {
        DialogueSystem::PlayConversation(name, playback, std::move(callback));
        Journeys::AwaitScene(game, "Dialogue");
        AwaitTyped();
    }

    void AwaitTyped() {
        game.RunUntil("the line to be typed", [] { return Player().DialogueIndex() >= 0 && !Player().IsTyping(); });
    }

    /// Taps on to the next line and waits for it to be typed out.
    void Next() {
        game.Tap("Dialogue/Next");
        AwaitTyped();
    }

    static DialogueSystem& Player() { return *World::FindComponent<DialogueSystem>(); }
    static SceneObject& Part(const std::string& path) { return *World::Find("Dialogue/" + path); }
};
