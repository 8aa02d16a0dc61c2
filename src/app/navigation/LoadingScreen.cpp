/*
 * Keeps one persistent loading screen, created at startup and hidden until Show. Show starts
 * Appear, which waits for the preloaded picture and brings in the wallpaper behind a cover;
 * LoadingDone starts Disappear, which takes it away in the same manner. Each hiding releases the
 * picture and loads another for the next time.
 */
#include "app/navigation/LoadingScreen.h"

#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

STARTUP_HOOK(LoadingScreen, OnRun, -40);

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
    type.Field("sprites", &LoadingScreen::sprites);
    type.Field("image", &LoadingScreen::image);
    type.Field("fadeImage", &LoadingScreen::fadeImage);
    type.Field("wallpaper", &LoadingScreen::wallpaper);
    type.Field("fadeDuration", &LoadingScreen::fadeDuration);
}
REGISTER_TYPE(LoadingScreen);

void LoadingScreen::OnRun() {
    instance = Spawn(Resources::Load<LoadingScreen>("Loading Screen"));
    instance->Self().SetActive(false);
}

void LoadingScreen::OnCreate() {
    Self().MakePersistent();
    PreloadAsset();
}

void LoadingScreen::PreloadAsset() {
    usedAsset = sprites.at(GlobalRandom::Generator().Range(0, static_cast<int>(sprites.size())));
    picture = ExtendedBehaviour::LoadOrGetAsset(usedAsset);
    picture.Then(this, [this](const AssetHandle& load) { image->SetSprite(load.Result<Sprite>()); });
}

void LoadingScreen::Show() {
    // A screen that is still visible keeps its alphas, so a second Show during a fade does not
    // make it jump.
    if (!Self().IsActive()) {
        wallpaper->SetAlpha(0);
        fadeImage->SetAlpha(0);
        Self().SetActive(true);
    }
    // Also ends a Disappear under way, which would otherwise hide the screen again.
    StopRoutines();
    appearing = StartRoutine(Appear());
}

void LoadingScreen::LoadingDone() {
    if (!IsShown()) return;
    instance->hiding.Stop();
    instance->hiding = instance->StartRoutine(instance->Disappear());
}

Routine LoadingScreen::Appear() {
    // Not for the picture itself, so that one that fails to load does not leave the old scene bare.
    co_await Wait::Until([this] { return picture.IsDone(); });
    co_await SwitchBehindCover(1);
}

Routine LoadingScreen::Disappear() {
    co_await Wait::Until([] { return totalLoading <= 0; });
    // Both routines drive the same cover, so Appear must end before this one fades it.
    appearing.Stop();
    co_await SwitchBehindCover(0);
    usedAsset.Release();
    PreloadAsset();
    Self().SetActive(false);
}

Routine LoadingScreen::SwitchBehindCover(float wallpaperAlpha) {
    // The wallpaper switches at once, while the cover is opaque, so the jump is not seen.
    co_await FadeCover(1);
    wallpaper->SetAlpha(wallpaperAlpha);
    co_await FadeCover(0);
}

Wait LoadingScreen::FadeCover(float alpha) {
    // An older fade would pull the alpha towards its own target.
    Tween::KillAll(fadeImage);
    const Tween fade = Tweens::Fade(*fadeImage, alpha, fadeDuration).SetRealTime();
    return Wait::Until([fade] { return !fade.IsActive(); });
}
