/*
 * Shows short lines in a speech bubble, together with a face or an animator trigger, and returns
 * to the resting state after a reading time. Chat is the centre: it binds the lines of the
 * character on first use, sets text and expression, and starts the timer that ends in ToNormal.
 * Chats picks a random line and passes it to Chat. GameplayBubbleChat drives a bubble on its own
 * object in an endless loop of idle lines.
 */
#include "story/bubbles/BubbleChat.h"

#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/GlobalRandom.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Tweens.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "story/Actor.h"
#include "story/ConversationParser.h"
#include "story/bubbles/BubbleChatData.h"

REGISTER_TYPE(BubbleChat);
REGISTER_TYPE(GameplayBubbleChat);

namespace {

/// The shortest time a bubble stays.
constexpr float minimumSeconds = 2;

float LetterDelay() {
    const auto& delays = GlobalReferences::Instance().languageLetterDelay;
    // A delay of zero or less counts as not set, and the English one is used.
    const float own = delays.ValueOr(LanguageController::CurrentLanguage());
    return own > 0 ? own : delays.ValueOr(LanguageType::EN);
}

}  // namespace

void BubbleChat::Describe(Type<BubbleChat>& type) {
    type.Field("characterName", &BubbleChat::characterName);
    type.Field("message", &BubbleChat::message);
    type.Field("expression", &BubbleChat::expression);
    type.Field("defaultExpression", &BubbleChat::defaultExpression);
    type.Field("animator", &BubbleChat::animator);
    type.Field("disableExpression", &BubbleChat::disableExpression);
    type.Field("waitUntilNormal", &BubbleChat::waitUntilNormal);
    type.Field("audioSource", &BubbleChat::audioSource);
    type.Action("Chat", static_cast<void (BubbleChat::*)(const std::string&)>(&BubbleChat::Chat));
    type.Action("ToNormal", &BubbleChat::ToNormal);
    type.Action("Jump", &BubbleChat::Jump);
}

void BubbleChat::SetData(const BubbleChatData& bubbleChatData, Ref<Actor> usedActor) {
    // Keeps the address, not a copy, so the table has to outlive its use by this bubble.
    data = &bubbleChatData;
    actor = std::move(usedActor);
    // The actor is needed just for the expression's frame and faces; a bubble without an
    // expression image may have none.
    if (!expression) return;
    if (!actor) throw std::invalid_argument(Self().Name() + " shows expressions and needs an actor");
    if (const Ref<RectTransform> frame = expression->GetComponent<RectTransform>()) {
        frame->SetSize(actor->expressionSize);
        frame->SetAnchoredPosition(actor->expressionPos);
    }
    expression->Self().SetActive(false);
}

void BubbleChat::Bind() {
    // Does nothing once SetData has run, so lines handed over by a caller win over characterName.
    if (data || characterName.empty()) return;
    const std::string name = Text::ToLower(characterName);
    const BubbleChatData* table = BubbleChatData::allBubbleChatData.Find(name);
    if (!table) throw std::invalid_argument("Bubble Chat Data has no lines of " + characterName);
    SetData(*table, ConversationParser::allActors.ValueOr(name));
}

bool BubbleChat::IsShowing() const {
    return message->Self().IsActiveInHierarchy();
}

bool BubbleChat::Chat(const std::string& id, bool permanentExpression) {
    // With waitUntilNormal the line on show is not interrupted, and false tells the caller that
    // the new one was refused.
    if (IsShowing() && waitUntilNormal) return false;
    Bind();
    if (!data) throw std::logic_error(Self().Name() + " has no lines to say");
    const BubbleChatData::ChatStruct& entry = data->chatStructs.At(id);
    const std::string text = LanguageController::GetText(entry.message);
    message->SetText(text);

    const std::string key = Text::ToLower(entry.expressionString);
    if (animator) {
        if (expression) expression->Self().SetActive(false);
        if (!key.empty() && !disableExpression) {
            animator->SetTrigger(key);
            // An earlier ToNormal may have left "default" pending, which could undo the new
            // expression at once.
            animator->ResetTrigger("default");
        }
    } else if (expression) {
        // Without a key the entry's own sprite is used, which may be none; the image is then made
        // clear instead of drawing an empty box.
        const Ref<Sprite> face = key.empty() ? entry.expression : actor->expressions.At(key);
        expression->SetSprite(face);
        expression->SetColor(face ? Color::White() : Color::Clear());
        Transition::ShowAlone(expression->Self());
    }

    SceneObject& bubble = *message->Self().Parent();
    if (!text.empty()) Transition::ShowAlone(bubble);
    // The timer of the line before would otherwise hide this one too early. A permanent expression
    // starts no new timer and stays until something calls ToNormal.
    waitToNormal.Stop();
    if (!permanentExpression) {
        const float reading = LetterDelay() * static_cast<float>(Utf8::Length(text));
        // At 0.05 seconds a letter, 20 letters give 1 second, raised to the minimum of 2, while
        // 100 letters give 5.
        waitToNormal = StartRoutine(WaitToNormal(std::max(reading, minimumSeconds)));
    }
    if (const Ref<RectTransform> frame = bubble.GetComponent<RectTransform>()) frame->RebuildLayout();
    return true;
}

Routine BubbleChat::WaitToNormal(float seconds) {
    co_await Wait::Seconds(seconds);
    ToNormal();
}

bool BubbleChat::Chats(const std::vector<std::string>& ids) {
    if (ids.empty()) return false;
    Random& random = GlobalRandom::Generator();
    std::string id = ids[random.Range(0, static_cast<int>(ids.size()))];
    while (id == lastId && ids.size() > 1) id = ids[random.Range(0, static_cast<int>(ids.size()))];
    // Remembered even when Chat then refuses the line.
    lastId = id;
    return Chat(id, false);
}

void BubbleChat::ToNormal() {
    if (message && message->Self().Parent()) Transition::HideAlone(*message->Self().Parent());
    // An animator has its own resting state, so the expression image is left alone.
    if (animator) return animator->SetTrigger("default");
    if (!expression) return;
    if (defaultExpression) {
        Transition::ShowAlone(expression->Self());
        expression->SetSprite(defaultExpression);
        return;
    }
    Transition::HideAlone(expression->Self(), true);
}

void BubbleChat::Jump() {
    // An animated character neither jumps nor plays the sound.
    if ((IsShowing() && waitUntilNormal) || animator) return;
    if (audioSource) audioSource->Play();
    Tweens::PunchPosition(Self(), {0, 10, 0}, 0.3f, 10, 1);
}

void BubbleChat::OnEnable() {
    // A bubble switched off in the middle of a line comes back hidden and with its resting face.
    ToNormal();
}

void GameplayBubbleChat::Describe(Type<GameplayBubbleChat>&) {}

void GameplayBubbleChat::OnStart() {
    StartRoutine(Chatter());
}

Routine GameplayBubbleChat::Chatter() {
    const Ref<BubbleChat> bubble = GetComponent<BubbleChat>();
    if (!bubble) throw std::logic_error(Self().Name() + " chatters without a bubble");
    while (true) {
        bubble->Chats({"idle 1", "idle 2", "idle 3"});
        // The result of Chats is not needed: if another line was on show and this one was refused,
        // the loop waits for that line to end. The pause of 3 seconds starts after the bubble is
        // gone.
        co_await Wait::Until([bubble] { return !bubble->IsShowing(); });
        co_await Wait::Seconds(3);
    }
}
