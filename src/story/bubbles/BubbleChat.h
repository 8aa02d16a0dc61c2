#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Actor;
class Animator;
class AudioSource;
class BubbleChatData;
class Image;
class Label;
class Sprite;

/// A hero's speech bubble outside conversations: it shows a line of her table with the face that goes with it, and
/// goes back to normal after a while to read it.
class BubbleChat final : public Component {
public:
    static void Describe(Type<BubbleChat>& type);

    /// Binds the bubble to a hero's table and her dialogue actor, whose expressions it shows.
    void SetData(const BubbleChatData& bubbleChatData, Ref<Actor> usedActor = nullptr);
    void Chat(const std::string& id) { (void)Chat(id, false); }
    /// False when a bubble that waits until normal is still showing. A permanent expression stays until `ToNormal`.
    bool Chat(const std::string& id, bool permanentExpression);
    /// One of `ids` at random, never the one drawn last time when there is another.
    bool Chats(const std::vector<std::string>& ids);
    void ToNormal();
    /// A small hop, with its sound.
    void Jump();
    bool IsShowing() const;
    /// The animator of a living portrait whose faces it sets; none for a still one.
    Ref<Animator> GetAnimator() const { return animator; }
    void SetAnimator(Ref<Animator> value) { animator = std::move(value); }
    /// Whether a line may change her face; a skin whose portrait has no tap faces turns it off.
    void SetExpressionChange(bool on) { disableExpression = !on; }
    /// The face drawn over a still portrait, or none.
    Ref<Image> ExpressionImage() const { return expression; }

private:
    void OnEnable() override;
    /// The hero named by `characterName` when nobody bound one.
    void Bind();
    Routine WaitToNormal(float seconds);

    const BubbleChatData* data = nullptr;
    Ref<Actor> actor;
    /// Binds the bubble when it is first shown, for those whom nobody gives a table.
    std::string characterName;
    Ref<Label> message;
    Ref<Image> expression;
    Ref<Sprite> defaultExpression;
    Ref<Animator> animator;
    bool disableExpression = false;
    bool waitUntilNormal = false;
    Ref<AudioSource> audioSource;
    RoutineHandle waitToNormal;
    std::string lastId;
};

/// Idle chatter: a hero's bubble says one of her idle lines, and another a while after it closes.
class GameplayBubbleChat final : public Component {
public:
    static void Describe(Type<GameplayBubbleChat>& type);

private:
    void OnStart() override;
    Routine Chatter();
};
