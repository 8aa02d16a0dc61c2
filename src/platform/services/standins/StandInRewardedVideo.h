#pragma once

#include <set>

#include "platform/services/RewardedVideo.h"

/// Stands in for the advertising service: the "video" is a stand-in screen on which the player chooses to watch it to
/// its end or to skip it. Nothing is shown from outside, and nothing is paid.
class StandInRewardedVideo : public RewardedVideo {
public:
    void Initialise(const std::string& gameId, bool testMode, std::function<void(bool success)> onDone) override;
    bool IsInitialised() const override { return initialised; }
    void Load(Ref<Object> owner, const std::string& placement, LoadListener listener) override;
    void Show(Ref<Object> owner, const std::string& placement, ShowListener listener) override;

    /// Whether the next load fails, as it does when no advertiser has a video to offer.
    bool noFill = false;

private:
    bool initialised = false;
    std::set<std::string> loaded;
};
