#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Starts the rewarded-video service when the game starts, and has the first video loaded. Its object lives for the
/// whole run.
class AdsInitializer final : public Component {
public:
    static void Describe(Type<AdsInitializer>& type);
    static void OnRun();

    /// The service's ids of this game; empty takes those of the build's settings.
    std::string _androidGameId;
    std::string _iOsGameId;
    bool _testMode = true;
    bool _enablePerPlacementMode = true;
    /// The id in use.
    std::string _gameId;

private:
    void OnCreate() override;
};
