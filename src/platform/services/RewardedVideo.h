#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/services/Replaceable.h"

/// The advertising service that plays a video for a reward. Answers come in a later frame, and none comes to a
/// listener whose owner has been destroyed.
class RewardedVideo : public Replaceable<RewardedVideo> {
public:
    /// How a shown video ended.
    enum class Completion { unknown, skipped, completed };

    struct LoadListener {
        std::function<void(const std::string& placement)> onLoaded;
        std::function<void(const std::string& placement, const std::string& error)> onFailedToLoad;
    };

    struct ShowListener {
        std::function<void(const std::string& placement, const std::string& error, const std::string& message)>
            onFailure;
        std::function<void(const std::string& placement)> onStart;
        std::function<void(const std::string& placement)> onClick;
        std::function<void(const std::string& placement, Completion completion)> onComplete;
    };

    static std::unique_ptr<RewardedVideo> MakeDefault();

    virtual void Initialise(const std::string& gameId, bool testMode, std::function<void(bool success)> onDone) = 0;
    virtual bool IsInitialised() const = 0;
    /// Makes a video of the placement ready to be shown.
    virtual void Load(Ref<Object> owner, const std::string& placement, LoadListener listener) = 0;
    /// Plays the loaded video, which must be loaded again before it can be shown another time.
    virtual void Show(Ref<Object> owner, const std::string& placement, ShowListener listener) = 0;
};
