#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Event.h"

class Actor;

/// An actor in a portrait slot, with her expression; the key is empty for her usual face.
struct ActorInDialogue {
    Ref<Actor> actor;
    std::string expression;
};

/// One line of a conversation.
struct Dialogue {
    /// One a portrait slot; an empty slot has no actor. None: the portraits stay as they were.
    std::optional<std::vector<ActorInDialogue>> actors;
    Ref<Actor> talkingActor;
    std::string message;
    /// The English line stands in for a missing translation.
    bool isTranslated = false;
    std::vector<std::string> functionName;
    std::vector<float> functionDelay;
};

/// A named conversation: an asset of the resource folder "Conversations", or made from the rows of the conversation
/// sheet, which overwrite an asset of the same name.
class Conversation final : public DataAsset {
public:
    static void Describe(Type<Conversation>& type);

    /// Kept when the sheet is parsed again, so that a conversation that is playing stays whole.
    std::vector<std::shared_ptr<Dialogue>> dialogues;
    /// Runs at its end, when anybody listens.
    Event<> onComplete;
    /// Each once, in the order in which they first appear.
    std::vector<Ref<Actor>> actors;
    /// Functions to run once before the first line; none until a line has one.
    std::optional<std::vector<std::string>> cacheFunctions;
};
