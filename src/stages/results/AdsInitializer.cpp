/*
 * Creates one lasting object at startup, whose component picks the platform's game id, initialises
 * the video service with it and, on success, loads the video for the results' placement.
 */
#include "stages/results/AdsInitializer.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/StartupHook.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Device.h"
#include "platform/services/RewardedVideo.h"
#include "stages/results/ResultsController.h"

void AdsInitializer::Describe(Type<AdsInitializer>& type) {
    type.Field("_androidGameId", &AdsInitializer::_androidGameId);
    type.Field("_iOsGameId", &AdsInitializer::_iOsGameId);
    type.Field("_testMode", &AdsInitializer::_testMode);
    type.Field("_enablePerPlacementMode", &AdsInitializer::_enablePerPlacementMode);
}
REGISTER_TYPE(AdsInitializer);
STARTUP_HOOK(AdsInitializer, OnRun, 0);

void AdsInitializer::OnRun() {
    SceneObject::Create("Ads Initializer")->AddComponent<AdsInitializer>();
}

void AdsInitializer::OnCreate() {
    Self().MakePersistent();
    const AppSettings& settings = AppSettings::Current();
    // The settings fill in only an id left empty, so an id set on the component wins.
    if (_androidGameId.empty()) _androidGameId = settings.videoAndroidGameId;
    if (_iOsGameId.empty()) _iOsGameId = settings.videoIosGameId;
    // A system name that begins with "iOS" takes the iOS id; every other system takes the Android
    // one.
    _gameId = Device::OperatingSystem().starts_with("iOS") ? _iOsGameId : _androidGameId;
    // The answer may come after the component is gone, so the reference is checked before it is
    // passed on.
    RewardedVideo::Current().Initialise(_gameId, _testMode, [self = Ref(this)](bool success) {
        if (success && self) RewardedVideo::Current().Load(self, ResultsController::placement, {});
    });
}
