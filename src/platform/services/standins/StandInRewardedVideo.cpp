/*
 * Imitates the life of a rewarded video: initialise, load a placement, then show it. `loaded`
 * links the last two steps, as loading adds a placement and showing takes it out again. Listeners
 * are called through `Later`, so none runs inside the call that caused it, and a destroyed owner
 * hears nothing.
 */
#include "platform/services/standins/StandInRewardedVideo.h"

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/services/standins/StandIn.h"

namespace {

/// Calls back in a later frame, unless `owner` has been destroyed by then.
void Later(Ref<Object> owner, std::function<void()> call) {
    MainThread::Post([owner = std::move(owner), call = std::move(call)] {
        if (!owner.WasDestroyed() && call) call();
    });
}

}  // namespace

std::unique_ptr<RewardedVideo> RewardedVideo::MakeDefault() {
    return std::make_unique<StandInRewardedVideo>();
}

void StandInRewardedVideo::Initialise(const std::string& gameId, bool testMode, std::function<void(bool)> onDone) {
    Log::Info("Rewarded video stand-in: game {}{}", gameId, testMode ? ", test mode" : "");
    initialised = true;
    if (onDone) Later(nullptr, std::bind_front(onDone, true));
}

void StandInRewardedVideo::Load(Ref<Object> owner, const std::string& placement, LoadListener listener) {
    if (!initialised || noFill) {
        // Being uninitialised takes precedence: with `noFill` also set, the error is still
        // "NOT_INITIALIZED".
        const std::string error = initialised ? "NO_FILL" : "NOT_INITIALIZED";
        if (listener.onFailedToLoad)
            Later(std::move(owner), std::bind_front(listener.onFailedToLoad, placement, error));
        return;
    }
    // The placement is ready at once, before `onLoaded` arrives. Loading it twice still allows one
    // showing, because a set holds it once.
    loaded.insert(placement);
    if (listener.onLoaded) Later(std::move(owner), std::bind_front(listener.onLoaded, placement));
}

void StandInRewardedVideo::Show(Ref<Object> owner, const std::string& placement, ShowListener listener) {
    // Erasing both tests and uses up the load, so a second showing needs a new load, even if the
    // first was skipped.
    if (!loaded.erase(placement)) {
        if (listener.onFailure) {
            Later(std::move(owner),
                  std::bind_front(listener.onFailure, placement, "NOT_READY", "No video of this placement is loaded"));
        }
        return;
    }
    // The owner is copied here, not moved, because the callback below needs it too.
    if (listener.onStart) Later(owner, std::bind_front(listener.onStart, placement));
    const auto onChoice = [owner, placement, onComplete = listener.onComplete](std::optional<size_t> choice) {
        // No choice gives `unknown`, 0 gives `completed` and 1 gives `skipped`, following the
        // order of the buttons below.
        const Completion completion = !choice        ? Completion::unknown
                                      : *choice == 0 ? Completion::completed
                                                     : Completion::skipped;
        if (onComplete) Later(owner, std::bind_front(onComplete, placement, completion));
    };
    StandIn::Show({"Rewarded video", "stand-in rewarded video", {"Watch to the end", "Skip"}, onChoice});
}
