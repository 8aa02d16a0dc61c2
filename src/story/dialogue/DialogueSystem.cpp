/*
 * Plays a conversation of the story line by line. PlayConversation stores the chosen conversation
 * in state that outlives the scene change, then loads the scene in which OnStart picks it up,
 * fills the lookup tables and starts the first line. From there NextDialogue drives everything: it
 * completes a line still typing, or moves the index, starts the line's function cells and its
 * typing routine, or ends the conversation. Portraits arrive through callbacks, and each request
 * is counted so that the loading screen waits for it. The next sign doubles as the typing flag, so
 * its visibility steers the control flow.
 */
#include "story/dialogue/DialogueSystem.h"

#include "app/debug/DebugActivation.h"
#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/navigation/LoadingScreen.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/accounts/FirebaseController.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/inventory/ItemQty.h"
#include "story/Actor.h"
#include "story/Conversation.h"
#include "story/ConversationParser.h"
#include "story/dialogue/AnimatedPortraitColorSync.h"
#include "story/dialogue/BacklogWindow.h"
#include "story/dialogue/CGAnimationController.h"
#include "story/dialogue/ChoiceSystem.h"

STARTUP_HOOK(DialogueSystem, OnRun);

namespace {

/// A rigged portrait below a canvas has the size of its art at this scale.
constexpr float riggedPortraitScale = 18;
// The speaker's portrait gets the first tint, the other portraits in the scene the half-grey one.
const Color lit = Color::White();
const Color unlit{0.5f, 0.5f, 0.5f, 1};

// Null when the image carries no group; SetGroupAlpha then does nothing.
Ref<CanvasGroup> GroupOf(const Image& image) {
    return image.GetComponent<CanvasGroup>();
}

void SetGroupAlpha(const Image& image, float alpha) {
    if (const Ref<CanvasGroup> group = GroupOf(image)) group->SetAlpha(alpha);
}

// "Ann, Bo" and "Ann & Bo" both split into two parts and count as several speakers; "Ann" stays
// one part.
bool SeveralSpeakers(const std::string& name) {
    return Text::Split(name, ',').size() > 1 || Text::Split(name, '&').size() > 1;
}

// Lets a spawned rig be compared by name with a template, so that PortraitArrived can keep a rig
// that already stands in the slot.
std::string WithoutClone(const std::string& name) {
    return std::string(Text::Trim(TemplateName(name)));
}

}  // namespace

void ActorUI::Describe(Type<ActorUI>& type) {
    type.Field("portrait", &ActorUI::portrait);
    type.Field("expression", &ActorUI::expression);
}

void DialogueSystem::Describe(Type<DialogueSystem>& type) {
    type.Field("conversation", &DialogueSystem::conversation);
    type.Field("typingDelay", &DialogueSystem::typingDelay);
    type.Field("messageText", &DialogueSystem::messageText);
    type.Field("messageLabel", &DialogueSystem::messageLabel);
    type.Field("nameText", &DialogueSystem::nameText);
    type.Field("nextSign", &DialogueSystem::nextSign);
    type.Field("UICanvas", &DialogueSystem::UICanvas);
    type.Field("messageBox", &DialogueSystem::messageBox);
    type.Field("choiceSystem", &DialogueSystem::choiceSystem);
    type.Field("backlogWindow", &DialogueSystem::backlogWindow);
    type.Field("debugWindow", &DialogueSystem::debugWindow);
    type.Field("actorUIs", &DialogueSystem::actorUIs);
    type.Field("backgroundImage", &DialogueSystem::backgroundImage);
    type.Field("cgImage", &DialogueSystem::cgImage);
    type.Field("cgCover", &DialogueSystem::cgCover);
    type.Field("fadeScreenImage", &DialogueSystem::fadeScreenImage);
    type.Field("fadeBackgroundImage", &DialogueSystem::fadeBackgroundImage);
    type.Field("showImagePref", &DialogueSystem::showImagePref);
    type.Field("eventObjects", &DialogueSystem::eventObjects);
    type.Field("flashbackEffect", &DialogueSystem::flashbackEffect);
    type.Field("screenTransform", &DialogueSystem::screenTransform);
    type.Field("functionList", &DialogueSystem::functionList);
    type.Field("_allImages", &DialogueSystem::_allImages);
    type.Field("popupImages", &DialogueSystem::popupImages);
    type.Field("_allSounds", &DialogueSystem::_allSounds);
    type.Field("allImagesRef", &DialogueSystem::allImagesRef);
    type.Field("_allImagesRef", &DialogueSystem::_allImagesRef);
    // NextDialogue is overloaded, so the cast is needed to pick the version without parameters.
    type.Action("NextDialogue", static_cast<void (DialogueSystem::*)()>(&DialogueSystem::NextDialogue));
    type.Action("SkipScene", &DialogueSystem::SkipScene);
    type.Action("RemoveDuplicate", &DialogueSystem::RemoveDuplicate);
}
REGISTER_TYPE(DialogueSystem);

// Resets the state that is carried from one scene to the next, so that a run starts with no
// conversation, replay or callback pending.
void DialogueSystem::OnRun() {
    setConversation = nullptr;
    playback = false;
    onComplete = {};
}

// An unknown name throws before the scene changes. An empty callback leaves the stored one as it
// is.
void DialogueSystem::PlayConversation(const std::string& conversationName, bool _playback, Callback callback) {
    MyLog::Log("Opening dialogue: " + conversationName);
    playback = _playback;
    const Ref<Conversation> found = FindConversation(conversationName);
    if (!found) throw std::runtime_error("There is no conversation " + conversationName);
    setConversation = found;
    if (callback) onComplete = std::move(callback);
    UIFunctions::GoToSceneStatic("Dialogue");
}

// Parses first, so it can be called before any dialogue scene has started. Gives null when there
// is no table or no such name; PlayConversation turns that into an exception.
Ref<Conversation> DialogueSystem::FindConversation(const std::string& conversationName) {
    ConversationParser::Parse();
    const auto& all = ConversationParser::allConversations;
    return all ? all->ValueOr(conversationName) : nullptr;
}

void DialogueSystem::OnStart() {
    if (choiceSystem) choiceSystem->dialogueSystem = this;
    if (screenTransform) screenStartPos = Vec3(screenTransform->AnchoredPosition(), 0);
    ConversationParser::Parse();
    // Keys are lower case, so lookups must lower their names too. The popup images come second, so
    // on an equal name they replace the one from the first list.
    for (const auto* list : {&_allImages, &popupImages}) {
        for (const Ref<Sprite>& sprite : *list) {
            if (sprite) allImages[Text::ToLower(sprite->Name())] = sprite;
        }
    }
    for (const Ref<AudioClip>& clip : _allSounds) {
        if (!clip) continue;
        const std::string key = Text::ToLower(clip->Name());
        // For sounds the first clip of a name wins and later ones are only logged, unlike the
        // images above.
        if (allSounds.Contains(key)) {
            Log::Error("key already exist {}", key);
            continue;
        }
        allSounds.Add(key, clip);
    }
    if (debugWindow) debugWindow->SetActive(DebugActivation::CheckTester());
    // A conversation handed over by PlayConversation takes precedence over the one set on the
    // component.
    if (setConversation) conversation = setConversation;
    if (!conversation) throw std::runtime_error("Dialogue has no conversation to play");
    // Must follow the check above, since it reads the conversation without testing it.
    WarmUp();
    Delay(3, [this] { SendEvent("start_conversation"); });

    for (ActorUI& slot : actorUIs) {
        // Recorded before any move can shift a portrait; entry k belongs to slot k.
        defaultActorsPos.push_back(Vec2(slot.portrait->Self().LocalPosition()));
        // Empty until the first line fills it, also while that line waits for a fade.
        ClearSlot(slot);
    }
    // These lists run parallel to actorUIs and are indexed by slot. A slot counts as loaded until
    // RefreshSprites asks for a picture.
    moveTweeners.assign(actorUIs.size(), Tween());
    slotLoaded.assign(actorUIs.size(), true);
    // Kept because Typing may switch the label to a language font and has to return to this one
    // for translated lines.
    defFont = messageLabel->GetFont();
    if (const Ref<SceneObject> music = World::FindWithTag("BGM")) audioSource = music->GetComponent<AudioSource>();
    if (audioSource) defaultVolume = audioSource->Volume();
    StartRoutine(Begin());
}

// DonePending lowers the count on each pass, which ends the loop.
void DialogueSystem::OnDestroy() {
    // Loads that never come back must not hold the next scene behind the loading screen.
    while (pendingLoads > 0) DonePending();
}

// Asks for portraits ahead of their lines and ignores what is delivered. The cache cells share the
// routine handle of the line cells, so the first line stops those that are still waiting.
void DialogueSystem::WarmUp() {
    if (conversation->cacheFunctions) StartDialougeFunctions(*conversation->cacheFunctions, {});
    for (const auto& [name, skin] : forceSkins) {
        const Ref<Actor> actor = ConversationParser::allActors.ValueOr(Text::ToLower(name));
        if (actor && actor->characterInfo)
            actor->characterInfo->GetPortraitTemplate(this, [](Ref<Object>) {}, skin, false);
    }
    // Dropped once requested, so RefreshSprites does not apply these skins to the first line
    // unless they are set again.
    forceSkins.Clear();
    for (const Ref<Actor>& actor : conversation->actors) actor->GetPortrait(this, [](Ref<Object>) {});
}

Routine DialogueSystem::Begin() {
    co_await Wait::Seconds(0.5f);
    NextDialogue(1);
    // Looked at after the first line has been started; music that already plays is not restarted.
    if (audioSource && !audioSource->IsPlaying() && !pausingMusic) audioSource->Play();
}

// There is no separate flag: the sign is hidden when a line starts and shown by TypingComplete.
// Code that toggles the sign also changes what the next tap does.
bool DialogueSystem::IsTyping() const {
    return !nextSign->Self().IsActive();
}

// Null while the index lies outside the conversation, as after the last line. The pointer is
// borrowed from the conversation.
const Dialogue* DialogueSystem::CurrentLine() const {
    if (!conversation || dialogueIndex < 0 || dialogueIndex >= static_cast<int>(conversation->dialogues.size()))
        return nullptr;
    return conversation->dialogues[dialogueIndex].get();
}

void DialogueSystem::NextDialogue(int indexPlus) {
    // The way into the menu may fail, as when the service's catalogue of content cannot be read: a tap tries again.
    if (ended && leavesForMenu && !UIFunctions::IsLoading()) return UIFunctions::GoToSceneStatic("Character Select");
    if (dialogueHidden || pause || ended || (choiceSystem && choiceSystem->IsShowing())) return;
    // This tap only completes the line; its step is dropped, not added to the next one.
    if (IsTyping()) return CompleteTyping();
    nextIndex = std::max(0, dialogueIndex + indexPlus + skipCount);
    if (cGAnimationController) {
        // Returns before dialogueIndex and skipCount change, so a later tap computes the same step
        // again.
        if (!cGAnimationController->IsReady()) return;
        cGAnimationController->NextDialogue();
    }
    dialogueIndex = nextIndex;
    skipCount = 0;
    // Portraits still moving jump to their targets, so moves of the new line start from settled
    // positions.
    CompleteMoves();
    if (dialogueIndex >= static_cast<int>(conversation->dialogues.size())) return Finish();

    const std::shared_ptr<Dialogue> line = conversation->dialogues[dialogueIndex];
    // A copy, so that whatever ParseChoices does to the text leaves the conversation's own line
    // intact for another visit.
    std::string text = line->message;
    if (choiceSystem) choiceSystem->ParseChoices(text);
    // Hidden before the text is set, so that the new line does not flash up in full.
    messageLabel->SetVisibleLetters(0);
    messageLabel->SetText(text);
    StartDialougeFunctions(line->functionName, line->functionDelay);
    typing.Stop();
    // Hidden at once, so that a line that waits for a fade before it types is not taken for a typed one.
    nextSign->Self().SetActive(false);
    typing = StartRoutine(Typing(line));
}

void DialogueSystem::Choose(int jump) {
    // A line still typing is completed first, so that the jump is not taken for that tap.
    if (IsTyping()) {
        // This ends in TypingComplete, which may show the choices again. They are hidden right
        // after, because NextDialogue refuses to move while choices are showing.
        CompleteTyping();
        choiceSystem->Self().SetActive(false);
    }
    NextDialogue(jump);
}

void DialogueSystem::CompleteTyping() {
    if (messageText != messageLabel) messageText->SetText(messageLabel->Text());
    // A count beyond the length of a line, which shows all of its letters.
    messageLabel->SetVisibleLetters(99999);
    // Stopped so that the typing loop cannot lower the visible count again afterwards.
    typing.Stop();
    TypingComplete();
}

// Holds the line by shared pointer, since the routine outlives the call that started it.
Routine DialogueSystem::Typing(std::shared_ptr<Dialogue> line) {
    messageLabel->SetVisibleLetters(0);
    // Holds the line back while the game is paused, the screen is fully covered or the dialogue is
    // hidden. Portraits and name change only after that.
    co_await Wait::Until([this] { return !pause && fadeScreenImage->Alpha() < 1 && !dialogueHidden; });
    RefreshSprites();
    nextSign->Self().SetActive(false);
    // A name set explicitly for this line is kept, and the flag is used up, so the next line shows
    // its actor's name again.
    if (std::exchange(nameSet, false)) {
    } else {
        ShowName(line->talkingActor ? line->talkingActor->Name() : "");
    }
    if (line->isTranslated) {
        messageLabel->SetFont(defFont);
    } else {
        LanguageController::SetLanguageFont(*messageLabel, true);
    }
    Delay(0.02f, [this] {
        if (backlogWindow) backlogWindow->AddDialogue(nameText->Text(), messageLabel->Text(), messageLabel->GetFont());
    });
    const int length = messageLabel->Length();
    const int letters = messageLabel->LetterCount();
    // Counts from 0 up to and including the length, so an empty line still takes one step. After a
    // full stop inside the text the wait is six times longer: in "Hi. Yes" with a delay of 0.05 it
    // is 0.3 seconds at i = 3. In "Hi." it stays 0.05, since no letter follows.
    for (int i = 0;; ++i) {
        if (i > length) break;
        messageLabel->SetVisibleLetters(i);
        const bool afterStop = i >= 1 && i < letters && messageLabel->LetterAt(i - 1) == U'.';
        co_await Wait::Seconds(typingDelay * (afterStop ? 6.0f : 1.0f));
    }
    TypingComplete();
}

// The untranslated name decides whether the plate shows. A parent without an Image is not a plate
// and stays untouched.
void DialogueSystem::ShowName(const std::string& name) {
    nameText->SetText(LanguageController::Translate(name));
    // A line that nobody speaks shows no empty plate.
    if (const Ref<SceneObject> plate = nameText->Self().Parent(); plate && plate->GetComponent<Image>())
        plate->SetActive(!Text::Trim(name).empty());
}

void DialogueSystem::TypingComplete() {
    nextSign->Self().SetActive(true);
    nextSign->StartTransition(false);
    // With an animation controller present the choices are not opened from here.
    if (!cGAnimationController && choiceSystem) choiceSystem->Show();
}

void DialogueSystem::SkipScene() {
    // After the question has closed, so that whatever the end asks next is not closed with it.
    PopUp::Confirmation("Skip scene?", [this] { Delay(0, [this] { SkipToEnd(); }); });
}

void DialogueSystem::SkipToEnd() {
    // Choices that came while the question was asked go with the rest of the scene.
    if (choiceSystem) choiceSystem->Self().SetActive(false);
    // Makes the current line count as typed; otherwise NextDialogue would only complete it.
    nextSign->Self().SetActive(true);
    // With 12 lines the index becomes 12 and the step below makes it 13, past the end, which leads
    // to Finish.
    dialogueIndex = static_cast<int>(conversation->dialogues.size());
    // A pending step back must not land the skip on an earlier line.
    skipCount = 0;
    SendEvent("skip_conversation");
    NextDialogue(1);
}

void DialogueSystem::Finish() {
    SendEvent("end_conversation");
    if (DebugActivation::CheckTester())
        return PopUp::Confirmation("Conversation end. Continue?", [this] { Delay(0, [this] { End(); }); });
    End();
}

void DialogueSystem::End() {
    // Set first, so that further taps do not advance; only the retry of the way into the menu
    // remains open.
    ended = true;
    auto& watched = DataStorage::currentData->conversationsWatched;
    const std::string& name = conversation->Name();
    // Rewards belong to the first viewing only, as the name is added to the watched list below.
    if (!Lists::Contains(watched, name)) {
        std::vector<ItemQty> rewards;
        if (name == "Stage 1-15 End") {
            rewards = {ItemQty("muffin", 50), ItemQty("gold", 10000)};
        } else if (name.ends_with("Bond 1")) {
            rewards = {ItemQty("muffin", 20)};
        }
        if (!rewards.empty()) PopUp::ShowGetItems(rewards, "Items Earned!");
        // A conversation without lines is not recorded as watched.
        if (!conversation->dialogues.empty()) watched.push_back(name);
    }
    // Listeners of the conversation come first, then the callback of PlayConversation, then the
    // menu. A replay skips the first two and goes to the menu.
    if (conversation->onComplete.HasListeners() && !playback) return conversation->onComplete.Raise();
    if (!onComplete || playback) {
        leavesForMenu = true;
        return UIFunctions::GoToSceneStatic("Character Select");
    }
    // Emptied before the call, because the callback may start another conversation that stores its
    // own; clearing afterwards would erase that one.
    const Callback callback = std::exchange(onComplete, {});
    callback();
}

void DialogueSystem::SendEvent(const std::string& name) const {
    if (conversation && FirebaseController::ready())
        FirebaseController::appInstance->LogEvent(name, {{"id", conversation->Name()}});
}

// Stopping comes before the check for empty cells, so that delayed cells of the previous line
// never run into a line that has none. The lists are taken by value because the routine reads them
// later.
void DialogueSystem::StartDialougeFunctions(std::vector<std::string> functionName, std::vector<float> functionDelay) {
    functions.Stop();
    if (functionName.empty()) return;
    functions = StartRoutine(RunFunctions(std::move(functionName), std::move(functionDelay)));
}

Routine DialogueSystem::RunFunctions(std::vector<std::string> cells, std::vector<float> delays) {
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i] = std::string(Text::Trim(cells[i]));
        // Delays add up: 1, 0 and 2 run the cells after 1, 1 and 3 seconds. A cell without a delay
        // of its own follows at once.
        if (i < delays.size() && delays[i] > 0) co_await Wait::Seconds(delays[i]);
        try {
            CallCell(cells[i]);
        } catch (const std::exception& failure) {
            // The line still plays; only its later cells are dropped.
            Log::Error("{}: {}", cells[i], failure.what());
            co_return;
        }
    }
}

// Portraits.

void DialogueSystem::RefreshSprites() {
    const Dialogue* line = CurrentLine();
    if (!line) return;
    // Slot k shows actor k of the line; slots beyond the list or without an actor are emptied.
    for (size_t k = 0; k < actorUIs.size(); ++k) {
        ActorUI& slot = actorUIs[k];
        const bool filled = line->actors && k < line->actors->size() && (*line->actors)[k].actor;
        if (!filled) {
            ClearSlot(slot);
            continue;
        }
        // Copied, since the picture may arrive long after this loop has ended.
        const ActorInDialogue cast = (*line->actors)[k];
        slotLoaded[k] = false;
        // Hides the old picture only if the new one has not come by the end of the frame, so quick
        // deliveries do not flicker.
        ExtendedBehaviour::WaitSeconds(*this, Wait::EndOfFrame(), [this, k] {
            if (!slotLoaded[k]) SetGroupAlpha(*actorUIs[k].portrait, 0);
        });
        // Counted before the request, so that a delivery during the call itself finds its entry to
        // settle.
        AddPending();
        const std::string* skin = forceSkins.Find(cast.actor->Name());
        const auto arrived = [this, k, cast, forced = skin != nullptr](Ref<Object> delivered) {
            PortraitArrived(k, cast, delivered, forced);
        };
        if (skin && cast.actor->characterInfo) {
            cast.actor->characterInfo->GetPortraitTemplate(this, arrived, *skin, false);
        } else {
            cast.actor->GetPortrait(this, arrived);
        }
    }
}

// The first child of the expression, if it has an Image, is its mask and must vanish with it.
void DialogueSystem::ClearSlot(ActorUI& slot) {
    slot.portrait->SetAlpha(0);
    slot.portrait->SetSprite(nullptr);
    if (!slot.expression) return;
    slot.expression->SetAlpha(0);
    if (slot.expression->Self().ChildCount() == 0) return;
    if (const Ref<Image> mask = slot.expression->Self().Child(0).GetComponent<Image>()) mask->SetAlpha(0);
}

void DialogueSystem::PortraitArrived(size_t k, const ActorInDialogue& cast, Ref<Object> delivered, bool forcedSkin) {
    // Whatever happens to the picture, the loading screen must not wait for it for ever.
    struct Done {
        DialogueSystem& self;
        size_t k;
        // Runs on every way out, including the early return and exceptions, so each AddPending is
        // matched.
        ~Done() { self.SlotLoaded(k); }
    } done{*this, k};
    ActorUI& slot = actorUIs.at(k);
    Image& portrait = *slot.portrait;
    if (!delivered) {
        SetGroupAlpha(portrait, 0);
        return;
    }
    portrait.SetAlpha(1);
    if (const Ref<Sprite> sprite = delivered.As<Sprite>()) {
        // A still picture replaces the rig, so the two never show together.
        if (slot.obj) slot.obj->Destroy();
        slot.obj = nullptr;
        if (slot.expression) slot.expression->Self().SetActive(true);
        // Only a changed picture plays its transition; the same one merely returns, in case the
        // end of the frame had hidden its group.
        if (portrait.GetSprite() != sprite) {
            portrait.SetSprite(sprite);
            SetGroupAlpha(portrait, 1);
            if (const Ref<Transition> show = portrait.GetComponent<Transition>()) show->StartTransition(false);
        } else {
            SetGroupAlpha(portrait, 1);
        }
    } else if (const Ref<SceneObject> rig = delivered.As<SceneObject>()) {
        if (slot.expression) slot.expression->Self().SetActive(false);
        // The rig is drawn in place of the picture, so the Image below it gets a transparent
        // sprite.
        portrait.SetSprite(GlobalReferences::Instance().transparantSprite);
        // A rig of the same name is kept, which avoids spawning it anew for each line.
        if (slot.obj && WithoutClone(slot.obj->Name()) != WithoutClone(rig->Name())) {
            slot.obj->Destroy();
            slot.obj = nullptr;
        }
        if (!slot.obj) {
            slot.obj = Spawn(rig, &portrait.Self());
            slot.obj->SetLocalScale(Vec3(riggedPortraitScale));
            slot.obj->GetOrAddComponent<AnimatedPortraitColorSync>();
            SetGroupAlpha(portrait, 1);
            if (const Ref<Transition> show = portrait.GetComponent<Transition>()) show->StartTransition(false);
        } else {
            SetGroupAlpha(portrait, 1);
        }
    }

    const Actor& actor = *cast.actor;
    const std::string key = Text::ToLower(cast.expression);
    const bool hasExpression = !key.empty() && actor.expressions.Contains(key);
    if (slot.obj) {
        if (hasExpression) {
            if (const Ref<Animator> animator = slot.obj->GetComponentInChildren<Animator>()) {
                animator->SetTrigger(key);
                // Cleared a frame later, so that a trigger the animator did not use cannot fire at
                // some later moment.
                ExtendedBehaviour::WaitSeconds(*this, Wait::Frame(), [animator, key] {
                    if (animator) animator->ResetTrigger(key);
                });
            }
        }
    } else if (slot.expression) {
        slot.expression->SetSprite(hasExpression ? actor.expressions.At(key) : nullptr);
        // Without a matching expression the image becomes fully clear, and its alpha of 0 keeps
        // the tint below from bringing it back.
        slot.expression->SetColor(hasExpression ? Color::White() : Color::Clear());
    }

    Ref<Image> mask;
    if (slot.expression) {
        Ref<Sprite> maskSprite = actor.ExpressionMask();
        // A forced skin uses the mask that belongs to it, not the actor's usual one.
        if (forcedSkin && actor.characterInfo)
            maskSprite = actor.characterInfo->GetExpressionMask(forceSkins.At(actor.Name()));
        if (const Ref<RectTransform> frame = slot.expression->GetComponent<RectTransform>()) {
            frame->SetAnchoredPosition(actor.expressionPos);
            frame->SetSize(actor.expressionSize);
        }
        if (slot.expression->Self().ChildCount() > 0) mask = slot.expression->Self().Child(0).GetComponent<Image>();
        if (mask) {
            mask->SetSprite(maskSprite);
            mask->SetColor(maskSprite ? Color::White() : Color::Clear());
        }
    }

    const Dialogue* line = CurrentLine();
    // With several names on the plate no single talking actor stands for them all, so each
    // portrait that arrives is lit.
    const bool speaking = (line && line->talkingActor == cast.actor) || SeveralSpeakers(nameText->Text());
    const Color light = speaking ? lit : unlit;
    portrait.SetColor(light);
    // White marks a mask that was given a sprite just above; a clear one must stay clear, since
    // both tints are opaque.
    if (mask && mask->GetColor() == Color::White()) mask->SetColor(light);
    if (slot.expression && slot.expression->Alpha() > 0) slot.expression->SetColor(light);
}

// Besides settling the count, this raises the flag that stops the pending hide at the end of the
// frame.
void DialogueSystem::SlotLoaded(size_t k) {
    DonePending();
    if (k < slotLoaded.size()) slotLoaded[k] = true;
}

void DialogueSystem::AddPending() {
    ++pendingLoads;
    LoadingScreen::AddLoadingAsset();
}

void DialogueSystem::DonePending() {
    // After OnDestroy has settled the open loads, a late delivery must not take away a count that
    // belongs to something else.
    if (pendingLoads <= 0) return;
    --pendingLoads;
    LoadingScreen::DoneLoading();
}

// Rejects ids outside the slots with a message that names the id, before the list is indexed.
ActorUI& DialogueSystem::Slot(int id) {
    if (id < 0 || id >= static_cast<int>(actorUIs.size()))
        throw std::out_of_range("there is no portrait slot " + std::to_string(id));
    return actorUIs[id];
}

// One tween is kept per slot, so a new move takes the place of the old one; an id without a slot
// throws.
void DialogueSystem::StartMove(int id, Tween tween) {
    moveTweeners.at(id) = std::move(tween);
}

// Finishes the moves of all slots, whichever line started them.
void DialogueSystem::CompleteMoves() {
    for (Tween& move : moveTweeners) move.Complete();
}
