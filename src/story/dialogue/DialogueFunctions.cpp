// The operations that the cells of a conversation's lines call by name, and how a cell is read.

#include "app/language/LanguageController.h"
#include "app/navigation/LoadingScreen.h"
#include "app/remote/TextureCache.h"
#include "app/ui/Transition.h"
#include "combat/camera/CameraShake.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/SHVConverterAOT.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "story/Actor.h"
#include "story/Conversation.h"
#include "story/ConversationParser.h"
#include "story/dialogue/DialogueSystem.h"

/// Each operation by its name, with the defaults of its parameters; a parameter without one must be given.
struct ScriptTable {
    struct Function {
        // One entry for each parameter, in order. An empty optional means that the script must
        // give the argument, while an empty string is a default like another.
        std::vector<std::optional<std::string>> defaults;
        std::function<void(DialogueSystem&, const std::vector<std::string>&)> call;
    };

    static const OrderedMap<std::string, Function>& All();

    // Wraps a method so that it can be called with the texts of a cell. The parameter types come
    // from the method's own signature, so a changed signature changes the conversion with it; the
    // defaults have to be kept in step by hand.
    template <class... Args>
    static Function Of(void (DialogueSystem::*method)(Args...), std::vector<std::optional<std::string>> defaults) {
        // Checked while the table is built, so a wrong count shows at the first cell that is run,
        // whichever operation that cell names.
        if (defaults.size() != sizeof...(Args)) throw std::logic_error("every parameter needs its entry");
        return {std::move(defaults), [method](DialogueSystem& player, const std::vector<std::string>& arguments) {
                    const SHVConverterAOT converter;
                    // Unfolds into one conversion per parameter: for MoveActor an int from
                    // `arguments[0]` and floats from 1, 2 and 3. The list must be at least that
                    // long, which CallCell sees to. References are stripped from the types, so a
                    // text parameter binds to a temporary that lives until the call returns.
                    [&]<size_t... i>(std::index_sequence<i...>) {
                        (player.*method)(converter.Convert<std::remove_cvref_t<Args>>(arguments[i])...);
                    }(std::index_sequence_for<Args...>());
                }};
    }
};

namespace {

constexpr std::nullopt_t required = std::nullopt;

/// Lifts an image just above the other of its pair.
void PlaceAbove(Image& image, const Image& other) {
    // Sibling indices of different parents cannot be compared.
    if (image.Self().Parent() != other.Self().Parent()) return;
    const int below = other.Self().SiblingIndex();
    const int own = image.Self().SiblingIndex();
    // Taking the image out first shifts those above it down by one. With own 1 and other 3, the
    // other drops to 2 and index 3 is just above it; with own 5 the other stays at 3 and the place
    // is 4.
    image.Self().SetSiblingIndex(own < below ? below : below + 1);
}

}  // namespace

const OrderedMap<std::string, ScriptTable::Function>& ScriptTable::All() {
    using D = DialogueSystem;
    // Built at the first call and shared by later ones, so a new operation needs a line here
    // before a script can name it.
    static const OrderedMap<std::string, Function> table = [] {
        OrderedMap<std::string, Function> all;
        all.Add("ChangeMusic", Of(&D::ChangeMusic, {required}));
        all.Add("PlaySfx", Of(&D::PlaySfx, {required}));
        all.Add("FlashBack", Of(&D::FlashBack, {required}));
        all.Add("PauseMusic", Of(&D::PauseMusic, {}));
        all.Add("ResumeMusic", Of(&D::ResumeMusic, {}));
        all.Add("SetVolume", Of(&D::SetVolume, {required, "1"}));
        all.Add("Skip", Of(&D::Skip, {required}));
        all.Add("ChangeBG", Of(&D::ChangeBG, {"", "true"}));
        all.Add("ChangeCG", Of(&D::ChangeCG, {required, "true", "1"}));
        all.Add("ChangeCGRun", Of(&D::ChangeCGRun, {required, "true", "1", "false"}));
        all.Add("ChangeCGCloud", Of(&D::ChangeCGCloud, {"", "true", "1"}));
        all.Add("SetAnimator", Of(&D::SetAnimator, {required}));
        all.Add("AnimatorSetParameter", Of(&D::AnimatorSetParameter, {required, required}));
        all.Add("SetPause", Of(&D::SetPause, {required}));
        all.Add("ShakeActor", Of(&D::ShakeActor, {required, "1", "10", "10", "0"}));
        all.Add("ShakeScreen", Of(&D::ShakeScreen, {"1", "50", "100", "90", "false", "true"}));
        all.Add("ShakeMessageBox", Of(&D::ShakeMessageBox, {"1", "10", "10", "90"}));
        all.Add("MoveActor", Of(&D::MoveActor, {required, required, required, "1"}));
        all.Add("MoveActorY", Of(&D::MoveActorY, {required, required, required, "1"}));
        all.Add("PunchActor", Of(&D::PunchActor, {"0", "0", "30", "0.3", "0", "0"}));
        all.Add("Fade", Of(&D::Fade, {required, "1", "true"}));
        all.Add("FadeInOut", Of(&D::FadeInOut, {required, required, required, "true"}));
        all.Add("Wait", Of(&D::Wait, {required, "true"}));
        all.Add("HideMessageBox", Of(&D::HideMessageBox, {required, "0.5"}));
        all.Add("HideMessageBoxUI", Of(&D::HideMessageBoxUI, {required}));
        all.Add("ChangeName", Of(&D::ChangeName, {required}));
        all.Add("SetActiveEvent", Of(&D::SetActiveEvent, {required, "true"}));
        all.Add("ForceSkin", Of(&D::ForceSkin, {required, ""}));
        all.Add("ShowImage", Of(&D::ShowImage, {required, "0", "0", "1", "", "true"}));
        all.Add("HideImage", Of(&D::HideImage, {""}));
        all.Add("MoveCamera", Of(&D::MoveCamera, {required, required, "1", "0"}));
        all.Add("SkipScene", Of(&D::SkipScene, {}));
        // A static function with no player to call it on, so it does not fit `Of` and converts its
        // second argument itself.
        all.Add("PlayConversation", {{required, "false"}, [](D&, const std::vector<std::string>& arguments) {
                                         D::PlayConversation(arguments[0],
                                                             SHVConverterAOT().Convert<bool>(arguments[1]));
                                     }});
        return all;
    }();
    return table;
}

// Reads a cell in three ways, in this order: the bare name of an operation without parameters, a
// name with arguments in brackets, or the name of an event in `functionList`.
void DialogueSystem::CallCell(const std::string& cell) {
    const auto& table = ScriptTable::All();
    if (const ScriptTable::Function* bare = table.Find(cell)) {
        // Holds even where each parameter has a default: "ShakeScreen" throws, while
        // "ShakeScreen[]" runs with its six defaults.
        if (!bare->defaults.empty()) throw std::invalid_argument("write the brackets of " + cell);
        return bare->call(*this, {});
    }
    const size_t open = cell.rfind('[');
    const size_t close = cell.rfind(']');
    if (open == std::string::npos || close == std::string::npos || open == 0 || close == 0) {
        // A cell without brackets that names neither an operation nor an event is passed over in
        // silence; with brackets an unknown name is logged.
        if (const Event<>* event = functionList.Find(cell)) event->Raise();
        return;
    }
    const std::string name = cell.substr(0, open);
    const ScriptTable::Function* function = table.Find(name);
    if (!function) {
        Log::Error("Function \"{}\" not found", name);
        return;
    }
    // "MoveActor[1;0;200]" gives "1;0;200" and so three arguments. Brackets in the wrong order
    // count as empty ones.
    const std::string inside = close > open ? Text::Replace(cell.substr(open, close - open), "[", "") : "";
    std::vector<std::string> arguments = Text::Split(inside, ';');
    // Lengthened where the script gave too few, but not cut: surplus arguments stay in the list
    // and are not read.
    arguments.resize(std::max(arguments.size(), function->defaults.size()));
    for (size_t i = 0; i < function->defaults.size(); ++i) {
        // An argument left empty counts as not given, so "Fade[1;;false]" keeps the default
        // duration of 1. A script therefore cannot pass an empty text in place of a default that
        // has one.
        if (!arguments[i].empty()) continue;
        if (!function->defaults[i]) throw std::invalid_argument(fmt::format("{} needs its argument {}", name, i + 1));
        arguments[i] = *function->defaults[i];
    }
    function->call(*this, arguments);
}

// Music and sounds.

void DialogueSystem::ChangeMusic(const std::string& clipName) {
    // The name is lowered for the lookup, so the keys of `allSounds` have to be in lower case.
    const Ref<AudioClip>* clip = allSounds.Find(Text::ToLower(clipName));
    if (!clip) throw std::invalid_argument("the conversation screen has no sound " + clipName);
    // Brings a pause that is still fading to its end first, so that its stop falls on the old clip
    // and not on the one started below.
    Tween::CompleteAll(audioSource);
    audioSource->SetVolume(defaultVolume);
    audioSource->SetClip(*clip);
    // The saved position belongs to the old clip; a later resume must not carry it over to this
    // one.
    lastPlayState = 0;
    audioSource->Play();
}

void DialogueSystem::PlaySfx(const std::string& clipName) {
    const Ref<AudioClip> clip = allSounds.ValueOr(Text::ToLower(clipName));
    // A missing sound plays nothing, but a misspelt one is named so that the script can be mended.
    if (!clip) return Log::Error("Sound not found: {}", clipName);
    if (!audioSource) return;
    audioSource->PlayOneShotIn(AudioGroup::none, clip);
}

void DialogueSystem::FlashBack(bool val) {
    flashbackEffect->SetActive(val);
}

void DialogueSystem::PauseMusic() {
    // A second pause during the fade would start another one and store the position again.
    if (pausingMusic || !audioSource) return;
    pausingMusic = true;
    Tween::To(
        audioSource, [this] { return audioSource->Volume(); }, [this](float v) { audioSource->SetVolume(v); }, 0.0f, 1)
        .OnComplete([this] {
            // The position is taken before the stop, and the volume goes back up after it, so the
            // restored volume is not heard on the old clip.
            lastPlayState = audioSource->PlayPosition();
            audioSource->Stop();
            audioSource->SetVolume(defaultVolume);
            pausingMusic = false;
        });
}

void DialogueSystem::ResumeMusic() {
    if (!audioSource) return;
    // A source that is still playing is not moved back to the saved position.
    if (!audioSource->IsPlaying()) {
        audioSource->SetPlayPosition(lastPlayState);
        audioSource->Play();
    }
    SetVolume(1, 1);
}

void DialogueSystem::SetVolume(float volume, float duration) {
    Tween::To(
        audioSource, [this] { return audioSource->Volume(); }, [this](float v) { audioSource->SetVolume(v); }, volume,
        duration);
}

// Backgrounds and pictures.

void DialogueSystem::ChangeBG(const std::string& spriteName, bool fade) {
    // From the second line on, the change hides behind a screen fade. The screen takes one second
    // to cover and the swap comes at that same second, just as the fade back begins. On the first
    // line, or without a fade, the swap waits a single frame.
    if (fade && dialogueIndex > 0) {
        FadeInOut(1, 1, 1, true);
        Delay(1, [this, spriteName, fade] { SwapBackground(spriteName, fade); });
        return;
    }
    ExtendedBehaviour::WaitSeconds(*this, Wait::Frame(),
                                   [this, spriteName, fade] { SwapBackground(spriteName, fade); });
}

// Clears away a picture that lies over the background, then shows a new background or, for an
// empty name, the current one again. Two images take turns: `bgIndex` counts the changes and its
// remainder by 2 picks the image, so change 2 uses image 0 and change 3 uses image 1.
void DialogueSystem::SwapBackground(std::string spriteName, bool fade) {
    if (cgIndex >= 0) {
        Image& current = *cgImage[cgIndex % 2];
        if (fade) {
            // Under a fade the objects are switched off directly; otherwise their own transitions
            // take them out.
            current.Self().SetActive(false);
            cgCover->Self().SetActive(false);
        } else {
            Transition::HideAlone(current.Self());
            Transition::HideAlone(cgCover->Self());
        }
        cgImage[(cgIndex + 1) % 2]->Self().SetActive(false);
    }
    // Nothing to show again before the first background: the picture is only cleared away.
    if (spriteName.empty() && bgIndex < 0) return;
    if (!spriteName.empty()) {
        const Ref<Sprite>* sprite = allImages.Find(Text::ToLower(spriteName));
        // Thrown before `bgIndex` moves, so the index still points at the background in use,
        // though the picture over it has been cleared by then.
        if (!sprite) throw std::invalid_argument("the conversation screen has no picture " + spriteName);
        // At -1 there is no earlier background, and -1 % 2 is -1 in C++, which is no index.
        if (bgIndex >= 0) Transition::HideAlone(backgroundImage[bgIndex % 2]->Self());
        ++bgIndex;
        Image& next = *backgroundImage[bgIndex % 2];
        next.SetSprite(*sprite);
        next.SetColor(Color::White());
        // The new image goes above the old one, which may still be on its way out.
        PlaceAbove(next, *backgroundImage[(bgIndex + 1) % 2]);
    }
    Image& current = *backgroundImage[bgIndex % 2];
    if (!fade) return Transition::ShowAlone(current.Self());
    current.Self().SetActive(true);
    const Ref<Image> shown = &current;
    // The colour is set once more at the end of the frame, through a Ref that is tested first, as
    // the image may be gone by then.
    ExtendedBehaviour::WaitSeconds(*this, Wait::EndOfFrame(), [shown] {
        if (shown) shown->SetColor(Color::White());
    });
}

void DialogueSystem::ChangeCG(const std::string& spriteName, bool fade, float fadeDuration) {
    if (!spriteName.empty()) ChangeCGRun(spriteName, fade, fadeDuration, false);
}

void DialogueSystem::ChangeCGCloud(const std::string& spriteName, bool fade, float fadeDuration) {
    std::string name = spriteName;
    // A web address is used as it stands; another name is taken as a text id, and the text found
    // for it is the address. The address can thus differ from language to language.
    if (!name.starts_with("http:") && !name.starts_with("https:")) name = LanguageController::GetText(name);
    ChangeCGRun(name, fade, fadeDuration, true);
}

void DialogueSystem::ChangeCGRun(const std::string& spriteName, bool fade, float fadeDuration, bool url) {
    StartRoutine(ShowCG(spriteName, fade, fadeDuration, url));
}

// Starts loading at once and lets the screen fade run meanwhile, then changes the picture when
// both the wait and the load are over. The name is taken by value because the routine goes on
// after its caller's string may be gone.
Routine DialogueSystem::ShowCG(std::string spriteName, bool fade, float fadeDuration, bool url) {
    // Set before the load starts, since a sprite at hand is answered within the call; set
    // afterwards, it would undo that answer and the wait below would not end.
    cgLoading = true;
    cgSprite = nullptr;
    AddPending();
    const auto arrived = [this](Ref<Sprite> sprite) {
        cgSprite = sprite;
        cgLoading = false;
        DonePending();
    };
    if (url) {
        TextureCache::GetSprite(spriteName, [this, arrived](std::shared_ptr<Sprite> sprite) {
            // The shared pointer is stored so that the sprite lives on after this callback, as
            // `cgSprite` is given just the bare pointer.
            if (sprite) keptSprites.push_back(sprite);
            arrived(sprite.get());
        });
    } else {
        LoadSprite(spriteName, arrived);
    }
    // Before the first line the call does no more than load: the picture counts as pending until
    // it arrives, and nothing on screen changes.
    if (dialogueIndex == -1) co_return;
    if (fade && dialogueIndex > 0) {
        FadeInOut(1, fadeDuration, 1, true);
        co_await Wait::Seconds(fadeDuration);
    } else {
        co_await Wait::Frame();
    }
    // A load slower than the fade holds the change back. A failed one ends the wait too, with no
    // sprite.
    co_await Wait::Until([this] { return !cgLoading; });
    if (cgIndex >= 0) Transition::HideAlone(cgImage[cgIndex % 2]->Self());
    Transition::ShowAlone(cgCover->Self());
    // As with the backgrounds, two images alternate, so the old picture can leave while the new
    // one comes in above it.
    ++cgIndex;
    Image& current = *cgImage[cgIndex % 2];
    if (cgSprite) current.SetSprite(cgSprite);
    if (fade) {
        // The image's own transition is disabled before the object is switched on, as the screen
        // fade already covers the change.
        if (const Ref<Transition> look = current.GetComponent<Transition>()) look->SetEnabled(false);
        current.Self().SetActive(true);
        current.SetColor(Color::White());
    } else {
        Transition::ShowAlone(current.Self());
    }
    PlaceAbove(current, *cgImage[(cgIndex + 1) % 2]);
}

// Looks first among the references, by the name as written, and then among the sprites at hand, in
// lower case. In the second case, and for an unknown name, `onDone` runs before this returns, so
// callers must have their state ready beforehand.
void DialogueSystem::LoadSprite(const std::string& spriteName, std::function<void(Ref<Sprite>)> onDone) {
    if (const AssetReference* reference = allImagesRef.Find(spriteName)) {
        reference->Load().Then(
            this, [onDone](const AssetHandle& load) { onDone(load.Succeeded() ? load.Result<Sprite>() : nullptr); });
        return;
    }
    if (const Ref<Sprite>* sprite = allImages.Find(Text::ToLower(spriteName))) return onDone(*sprite);
    // Answered all the same, so that whoever waits for the picture, the loading screen too, goes on.
    Log::Error("Sprite not found: {}\n{}", spriteName, allImagesRef.size());
    onDone(nullptr);
}

void DialogueSystem::ShowImage(const std::string& spriteName, float x, float y, float size, const std::string& id,
                               bool withFrame) {
    const Ref<SceneObject> shown = Spawn(showImagePref, showImagePref->Parent());
    const Ref<Image> picture = shown->At("Image").GetComponent<Image>();
    const Ref<Image> frame = shown->GetComponent<Image>();
    // The copy is placed and switched on before its sprite is there, so it starts out transparent
    // and with its frame off; an empty frame is not seen.
    picture->SetSprite(GlobalReferences::Instance().transparantSprite);
    if (frame) frame->SetEnabled(false);
    shown->GetComponent<RectTransform>()->SetAnchoredPosition({x, y});
    shown->SetLocalScale(Vec3(size));
    shown->SetActive(true);
    // Ids need not be unique: HideImage takes away each entry that bears the id.
    shownImages.emplace_back(id, shown);
    LoadSprite(spriteName, [picture, frame, withFrame](Ref<Sprite> sprite) {
        // HideImage may have destroyed the picture while it was loading.
        if (!picture) return;
        picture->SetSprite(sprite);
        if (frame && withFrame) frame->SetEnabled(true);
    });
}

// An empty id hides all the pictures, another one those whose id matches without regard to case.
void DialogueSystem::HideImage(const std::string& id) {
    std::erase_if(shownImages, [&id](const auto& entry) {
        const auto& [shownId, shown] = entry;
        if (!id.empty() && !Text::EqualsIgnoringCase(shownId, id)) return false;
        // The object is already gone, so just its entry is dropped.
        if (!shown) return true;
        const Ref<Transition> look = shown->template GetComponent<Transition>();
        if (look) look->OutTransition(true);
        // The object outlives its entry by the length of its transition, so that it can play out;
        // without one the delay is 0.
        shown->DestroyAfter(look ? look->Duration() : 0);
        return true;
    });
}

// Fades, shakes and moves.

void DialogueSystem::Fade(float alpha, float duration, bool isScreen) {
    // Screen and background each have their own fade, so one can run without ending the other.
    const int which = isScreen ? 0 : 1;
    Image& image = isScreen ? *fadeScreenImage : *fadeBackgroundImage;
    // Ends the running fade at its target, so the new one starts from there and two do not pull at
    // the same alpha.
    fades[which].Complete();
    image.Self().SetActive(true);
    fades[which] = Tweens::Fade(image, alpha, duration);
    // The portraits are refreshed once the screen is fully covered, where the change cannot be
    // seen.
    if (isScreen && alpha >= 1) fades[which].OnComplete([this] { RefreshSprites(); });
}

// The delay counts from the start and not from the end of the first fade. With a duration of 1 and
// a delay of 3, the cover closes at second 1, begins to open at 3 and is gone at 4, when the
// message box starts to come back.
void DialogueSystem::FadeInOut(float alpha, float duration, float delay, bool isScreen) {
    Fade(alpha, duration, isScreen);
    HideMessageBox(true, 0.5f);
    Delay(delay, [this, duration, isScreen] {
        Fade(0, duration, isScreen);
        Delay(duration, [this] { HideMessageBox(false, 0.5f); });
    });
}

void DialogueSystem::Wait(float duration, bool hideMessageBox) {
    if (!hideMessageBox) return;
    HideMessageBox(true, 0.5f);
    Delay(duration, [this] { HideMessageBox(false, 0.5f); });
}

void DialogueSystem::HideMessageBox(bool hideMessageBox, float duration) {
    // Ends an earlier fade of the box without running its callbacks, so a quick hide and show do
    // not overlap.
    Tween::CompleteAll(UICanvas, Callbacks::skip);
    nameText->Self().SetActive(!hideMessageBox);
    Tweens::Fade(*UICanvas, hideMessageBox ? 0.0f : 1.0f, duration);
    UICanvas->SetInteractable(!hideMessageBox);
    // The flag, the name and the interaction change at once, while the fade still has `duration`
    // to run.
    dialogueHidden = hideMessageBox;
}

void DialogueSystem::ShakeActor(int id, float duration, float strength, int vibrato, float randomness) {
    SceneObject& portrait = Slot(id).portrait->Self();
    // The strength goes into x alone, so the portrait shakes sideways.
    StartMove(id, Tweens::ShakePosition(portrait, {duration, Vec3(strength, 0, 0), vibrato, randomness, false, true}));
}

void DialogueSystem::ShakeScreen(float duration, float strength, int vibrato, float randomness, bool snapping,
                                 bool fadeOut) {
    // Looked up at the first shake and kept for later ones.
    if (!cameraShake) cameraShake = GetComponent<CameraShake>();
    if (!cameraShake) throw std::logic_error("Dialogue has no camera shake");
    CameraShake* shake = cameraShake.Get();
    shake->duration = duration;
    shake->strength = strength;
    shake->vibrato = vibrato;
    shake->randomness = randomness;
    shake->snapping = snapping;
    shake->fadeOut = fadeOut;
    shake->Shake();
}

void DialogueSystem::ShakeMessageBox(float duration, float strength, int vibrato, float randomness) {
    Tweens::ShakePosition(messageBox->Self(), {duration, Vec3(strength), vibrato, randomness, false, true});
}

// A 0 at either end stands for the portrait's home position: "MoveActor[1;-300;0]" puts it at x
// -300 and brings it home in one second. A script that wants x 0 itself has to give a value close
// to it.
void DialogueSystem::MoveActor(int id, float fromX, float targetX, float duration) {
    SceneObject& portrait = Slot(id).portrait->Self();
    // The last move is finished before the position is read below, so y and z are not caught
    // halfway.
    moveTweeners.at(id).Complete();
    const float home = defaultActorsPos.at(id).x;
    const Vec3 at = portrait.LocalPosition();
    portrait.SetLocalPosition({fromX == 0 ? home : fromX, at.y, at.z});
    StartMove(id, Tweens::Move(portrait, Axis::x, targetX == 0 ? home : targetX, duration, Space::local));
}

// The same for the height, with 0 again standing for home; x and z stay as they are.
void DialogueSystem::MoveActorY(int id, float fromY, float targetY, float duration) {
    SceneObject& portrait = Slot(id).portrait->Self();
    moveTweeners.at(id).Complete();
    const float home = defaultActorsPos.at(id).y;
    const Vec3 at = portrait.LocalPosition();
    portrait.SetLocalPosition({at.x, fromY == 0 ? home : fromY, at.z});
    StartMove(id, Tweens::Move(portrait, Axis::y, targetY == 0 ? home : targetY, duration, Space::local));
}

void DialogueSystem::PunchActor(int id, float dirX, float dirY, float duration, int vibrato, float elasticity) {
    SceneObject& portrait = Slot(id).portrait->Self();
    // A punch swings back to where it began, so an unfinished move is completed first; otherwise
    // the portrait would settle partway.
    moveTweeners.at(id).Complete();
    StartMove(id, Tweens::PunchPosition(portrait, {dirX, dirY, 0}, duration, vibrato, elasticity));
}

void DialogueSystem::MoveCamera(float xPos, float yPos, float zoom, float duration) {
    // The screen moves against the wanted direction: an `xPos` of 100 shifts it 100 to the left.
    // It is reckoned from the start position, so calls do not add up, and 0 and 0 with a zoom of 1
    // bring back the plain view.
    const Vec2 to{screenStartPos.x - xPos, screenStartPos.y - yPos};
    Tweens::MoveAnchored(*screenTransform, to, duration);
    Tweens::Scale(screenTransform->Self(), Vec3(zoom), duration);
}

// Names, skins and the scene's own objects.

void DialogueSystem::ChangeName(const std::string& tempName) {
    ShowName(tempName);
    nameSet = true;
}

void DialogueSystem::SetAnimator(const std::string& path) {
    const Ref<SceneObject> found = eventObjects->Find(path);
    // Cleared when nothing is found, so that after the throw AnimatorSetParameter does nothing
    // rather than drive the animator chosen before.
    animatorToSet = found ? found->GetComponentInChildren<Animator>(Inactive::include) : nullptr;
    if (!animatorToSet) throw std::invalid_argument("no animator at " + path);
}

void DialogueSystem::AnimatorSetParameter(const std::string& parmName, const std::string& parmVal) {
    if (animatorToSet) ExtendedBehaviour::AnimatorSetParameter(*animatorToSet, parmName, parmVal);
}

void DialogueSystem::SetActiveEvent(const std::string& objName, bool state) {
    const Ref<SceneObject> found = eventObjects->Find(objName);
    if (!found) return Log::Error("No event object {}", objName);
    if (const Ref<Transition> look = found->GetComponent<Transition>()) {
        if (state) return Transition::ShowAlone(*found);
        // An object with a transition leaves through it; switching the object off here would cut
        // that short.
        return look->OutTransition(false);
    }
    found->SetActive(state);
}

void DialogueSystem::ForceSkin(const std::string& charName, const std::string& skinID) {
    std::string name = Text::ToLower(charName);
    // The key has a capital first letter and the rest in lower case, so "hERO" becomes "Hero". The
    // cast is needed because std::toupper is undefined for a negative char.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // "Summer Dress" becomes "summer_dress".
    const std::string skin = Text::ToLower(Text::Replace(skinID, " ", "_"));
    // An empty skin lifts the force again; either way the portraits are refreshed at once.
    if (skin.empty()) {
        forceSkins.Erase(name);
    } else {
        forceSkins[name] = skin;
    }
    RefreshSprites();
}

// Keeps the first of equal entries and the order of the rest. Each entry is compared with those
// already kept, so the time grows with the square of the list.
void DialogueSystem::RemoveDuplicate() {
    const auto distinct = [](auto& list) {
        // Copied and emptied just to get a list of the same type, whatever it holds.
        auto kept = list;
        kept.clear();
        for (const auto& entry : list) {
            if (std::ranges::find(kept, entry) == kept.end()) kept.push_back(entry);
        }
        list = std::move(kept);
    };
    distinct(_allImages);
    distinct(_allSounds);
    std::vector<AssetReference> kept;
    for (const AssetReference& reference : _allImagesRef) {
        // References are compared by their path alone, which is why they do not go through
        // `distinct`.
        if (std::ranges::find(kept, reference.path, &AssetReference::path) == kept.end()) kept.push_back(reference);
    }
    _allImagesRef = std::move(kept);
}
