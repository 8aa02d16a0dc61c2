/*
 * Starts the application and a local service on the clock and folders of an Install, then plays it
 * frame by frame. Run, RunUntil and AwaitData all end in Step, which moves the clock, plays the
 * frame and waits for outstanding answers on both sides of it. SkipTime moves the clock alone.
 * Quit takes down what Start built, and the destructor calls it again.
 */
#include "support/Game.h"

#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "platform/assets/AssetFiles.h"
#include "platform/core/Random.h"
#include "platform/net/Http.h"
#include "platform/services/Device.h"
#include "platform/storage/Files.h"
#include "service/Service.h"
#include "support/Journeys.h"

namespace {

/// How long, in true seconds, a frame waits for the answers that are on their way.
constexpr double networkPatience = 10;

// Step takes differences of these totals, so that rounding a sixtieth of a second does not add up:
// 60 frames move the clock by exactly one second.
TimeSpan EndOfFrame(int64_t frame) {
    return TimeSpan::FromSeconds(static_cast<double>(frame) / Game::framesPerSecond);
}

}  // namespace

bool Game::ClearWay(SceneObject& covered) {
    return Journeys::CloseCalendarOver(*this, covered);
}

// `ownInstall` is declared before `install`, so it exists when the reference is bound to it.
Game::Game(LaunchOptions options) : ownInstall(std::make_unique<Install>()), install(*ownInstall) {
    Start(std::move(options));
}

Game::Game(Install& install, LaunchOptions options) : install(install) {
    Start(std::move(options));
}

Game::~Game() {
    Quit();
}

void Game::Start(LaunchOptions options) {
    // The data hub logs this as an error, so that it reaches the log file.
    errors.Allow("Load time: ");
    // Clock, seeds and folders are set before the application is built, so that its construction
    // already finds them.
    Clock::Use(install.DeviceClock());
    Random::Shared().Seed(install.Seed());
    // The time is part of the seed, so a relaunch at a later time gets another one, while the same
    // install at the same time repeats it.
    Device::SeedUniqueIds(install.Seed() + install.DeviceClock().UtcNow().Ticks());
    AssetFiles::AddFolder(AssetFiles::ProgramFolder() / "test-assets");
    AssetFiles::AddFolder(install.AssetPath());
    options.dataFolder = install.DataPath();
    application.emplace(std::move(options));
    service.emplace();
    application->Start();
}

void Game::Step(int count) {
    // `frames` rises after the frame, so code running inside it sees the number of finished
    // frames.
    for (int i = 0; i < count; ++i, ++frames) {
        AwaitAnswers();
        install.DeviceClock().Advance(EndOfFrame(frames + 1) - EndOfFrame(frames));
        if (eachFrame) {
            eachFrame([this] { application.value().Step(); });
        } else {
            application.value().Step();
        }
        AwaitAnswers();
    }
}

// Before a frame and after it, so that the service is never at work while the clock or a test changes something.
void Game::AwaitAnswers() {
    SHVAsset::Large().AwaitWorker();
    Http::Settle(networkPatience,
                 [this](const std::string& url) { return service->IsRunning() && GetService().Holds(url); });
}

void Game::Run(double seconds) {
    // Rounds to the nearest frame: 0.25 s is 15 frames, and less than half a frame plays none.
    Step(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

void Game::RunUntil(const std::string& what, const std::function<bool()>& condition, double limit) {
    // The condition is checked before the first frame and again after the last. With a limit of 2
    // s, 120 frames are played, and only a failed check after them throws.
    for (const int64_t last = frames + std::lround(limit * framesPerSecond); !condition(); Step()) {
        if (frames >= last) throw std::runtime_error(fmt::format("Waited {} s in vain for {}", limit, what));
    }
}

void Game::AwaitData() {
    RunUntil("the data hub", DataStorage::HasLoaded);
    Run(0.25);
}

void Game::SkipTime(TimeSpan span) {
    install.DeviceClock().Advance(span);
}

void Game::Quit() {
    // The application goes first, while the service is still there for it. Resetting an empty
    // optional does nothing, so a second call is harmless.
    application.reset();
    service.reset();
}

Bitmap Game::Screenshot(const std::string& name) {
    Bitmap picture = Application::Capture();
    if (const char* folder = std::getenv("WILDMARCH_SCREENSHOTS")) picture.Save(Files::Below(folder, name + ".png"));
    return picture;
}

Bitmap Game::ScreenshotStrip(const std::string& name, int frames, double secondsApart, glm::ivec4 area) {
    Bitmap strip;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) Run(secondsApart);
        Bitmap picture = Application::Capture();
        if (area.z > 0) picture = picture.Crop(area.x, area.y, area.z, area.w);
        // The first picture sets the size for all: three frames 200 pixels wide give a strip of
        // 600, pasted at 0, 200 and 400.
        if (frame == 0) strip = Bitmap(picture.width * frames, picture.height);
        strip.Paste(picture, picture.width * frame, 0);
    }
    if (const char* folder = std::getenv("WILDMARCH_SCREENSHOTS")) strip.Save(Files::Below(folder, name + ".png"));
    return strip;
}

void Game::WriteAsset(const std::string& name, const std::string& content) {
    Files::Write(install.AssetPath() / name, content);
}

Ref<SceneObject> Game::SpawnXml(const std::string& xml, Ref<SceneObject> parent) {
    // A new number each time keeps one written template from replacing another.
    const std::string path = fmt::format("templates/Written {}", ++writtenTemplates);
    WriteAsset(path + ".xml", xml);
    const Ref<SceneObject> original = Assets::Load<SceneObject>(path);
    const Ref<SceneObject> copy = Spawn(original, std::move(parent));
    if (copy) copy->SetName(original->Name());
    return copy;
}
