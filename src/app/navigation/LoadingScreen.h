#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class Image;

/// Covers a change of scene with a picture, and stays until the assets that the new scene announced have arrived.
class LoadingScreen final : public Component {
public:
    static inline Ref<LoadingScreen> instance;

    static void Describe(Type<LoadingScreen>& type);
    static void OnRun();

    /// Announces a load that the screen is to wait for; `DoneLoading` reports its end.
    static void AddLoadingAsset() { ++totalLoading; }
    static void DoneLoading() { --totalLoading; }
    /// The announced loads that have not reported their end.
    static int PendingLoads() { return totalLoading; }
    /// Hides the screen once no announced load is pending.
    static void LoadingDone();
    static bool IsShown() { return instance && instance->Self().IsActive(); }

    /// Brings the screen up, also when it is still on its way out.
    void Show();

private:
    void OnCreate() override;
    void PreloadAsset();
    Routine Appear();
    Routine Disappear();
    /// Darkens the screen, switches the wallpaper behind the cover, and clears it again.
    Routine SwitchBehindCover(float wallpaperAlpha);
    Wait FadeCover(float alpha);

    static inline int totalLoading = 0;

    std::vector<AssetReference> sprites;
    Ref<Image> image;
    Ref<Image> fadeImage;
    Ref<CanvasGroup> wallpaper;
    float fadeDuration = 0.25f;

    AssetReference usedAsset;
    AssetHandle picture;
    RoutineHandle appearing;
    RoutineHandle hiding;
};
