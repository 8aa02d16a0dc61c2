/*
 * Sets the platform up, runs the frames and takes everything down again. The constructor prepares
 * settings and storage, Start opens the first scene, and then the caller alternates Step and Draw
 * until IsQuitting. Step fixes the order of a frame: time and input, arrived work, scenes,
 * physics, updates, animation, late updates and layout. The quit and pause flags are shared by the
 * whole process.
 */
#include "platform/Application.h"

#include <atomic>

#include "platform/animation/Animator.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/XmlNode.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/MainThread.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/physics/PhysicsLoop.h"
#include "platform/render/Batcher.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldPass.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/StartupHook.h"
#include "platform/scene/Tween.h"
#include "platform/scene/World.h"
#include "platform/services/AppSettings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/ScreenLabels.h"
#include "platform/ui/Ui.h"

namespace {

// Atomic because Quit may be called from a signal handler while the main loop reads it.
std::atomic<bool> quitting = false;
bool paused = false;
bool launched = false;

}  // namespace

Application::Application(LaunchOptions launchOptions)
    : options(std::move(launchOptions)), launchedAt(Clock::Current().MonotonicSeconds()) {
    // The flag is never reset, so a second construction throws even after the first application
    // has ended or failed to start.
    if (std::exchange(launched, true)) throw std::logic_error("The game runs only once in a process");
    const XmlNode* layers = AssetFiles::FindXml("layers");
    if (!layers) throw AssetError(fmt::format("The game's assets are not in {}", AssetFiles::SourceFolder().string()));
    Layer::Define(*layers);
    AppSettings::Load(AssetFiles::SourceFolder());
    // A launch option replaces the loaded address, so this stands after Load and before Http is
    // given the address.
    if (!options.serviceUrl.empty()) AppSettings::Current().serviceUrl = options.serviceUrl;
    Http::SetServiceUrl(AppSettings::Current().serviceUrl);
    if (!options.dataFolder.empty()) DataFolder::Use(options.dataFolder);
    StoredSettings::Open();
}

Application::~Application() {
    quitting = true;
    onQuit.Raise();
    World::Empty(World::SceneRoot());
    World::Empty(World::PersistentRoot());
    Routines::StopAll();
    Tween::KillEverything();
    Http::CancelAll();
    World::Empty(World::TemplateRoot());
    World::EndFrame();
    // Closed last, so that quit listeners and objects being destroyed can still reach the stored
    // settings.
    StoredSettings::Close();
}

void Application::Start() {
    Scenes::activeName = options.firstScene;
    if (options.runStartupHooks) StartupHook::RunAll();
    if (!options.firstScene.empty()) Scenes::Load(options.firstScene);
}

void Application::Step() {
    // Game time counts from the launch: a clock at 105 s with a launch at 100 s gives 5.
    Time::BeginFrame(Clock::Current().MonotonicSeconds() - launchedAt);
    Input::BeginFrame();
    ScreenLabels::BeginFrame();
    MainThread::Drain();
    Http::Poll();
    Scenes::Update();
    World::StartPending();
    Ui::HandleInput();

    while (Time::NextPhysicsStep()) StepPhysics();

    World::RunUpdate();
    Routines::RunDue(Routines::Moment::update);
    Tween::UpdateAll();
    Animator::UpdateAll();

    World::RunLateUpdate();
    // Objects created during this frame's updates are started here, ahead of the end-of-frame
    // routines, instead of waiting for the next frame.
    World::StartPending();
    Routines::RunDue(Routines::Moment::endOfFrame);
    World::EndFrame();
    // Layout follows the updates and animations, so that Draw shows the positions that this
    // frame's changes led to.
    Ui::LayOut();
    AudioMixer::Instance().Update(Time::RealDelta());
}

void Application::Draw(RenderTexture* target) {
    Batcher& batcher = Batcher::Instance();
    PhysicsLoop::Interpolate([&] {
        WorldPass::Begin(batcher, target);
        Ui::Draw(batcher);
        batcher.End();
    });
}

Bitmap Application::Capture() {
    RenderTexture target(Screen::Size().x, Screen::Size().y);
    Draw(&target);
    return target.Pixels();
}

void Application::StepPhysics() {
    PhysicsLoop::Step(&World::RunPhysicsStep);
    Routines::RunDue(Routines::Moment::physicsStep);
}

void Application::Quit() {
    quitting = true;
}

bool Application::IsQuitting() {
    return quitting;
}

void Application::SetPaused(bool value) {
    AudioMixer::Instance().SetPaused(value);
    // Listeners hear changes only: pausing twice in a row raises the event once, though the mixer
    // is told both times.
    if (std::exchange(paused, value) != value) onPause.Raise(value);
}

bool Application::IsPaused() {
    return paused;
}
