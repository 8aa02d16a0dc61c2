/*
 * Draws a scene or a template without a window and saves one or more frames as a single picture.
 * After the game has started, Open puts the asset into the world and sets the screen's size,
 * Perform carries out the requested actions on the components found there, and FilmStrip captures
 * the frames after the requested playing time. The order matters: actions need the opened objects,
 * and the strip's layout is worked out from the screen's size.
 */
#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "preview/PreviewOptions.h"
#include "support/ToolRun.h"

namespace {

constexpr Vec2 figureFrame{400, 400};
constexpr int widestStrip = 2000;
/// Leaves room around a figure for its movements.
constexpr float framingMargin = 1.35f;

// The smallest rectangle around the bounds of the object's sprites. Without a sprite it is a
// square of 4 by 4 units around the origin, so the camera still gets a usable size.
Rect SpriteBounds(const SceneObject& object) {
    std::optional<Rect> all;
    for (const Ref<SpriteRenderer>& renderer : object.GetComponentsInChildren<SpriteRenderer>()) {
        const Rect one = renderer->Bounds();
        all = all ? Rect{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
    }
    return all.value_or(Rect{Vec2(-2), Vec2(2)});
}

void AimCameraAt(const SceneObject& object, const PreviewOptions& options) {
    const Rect bounds = SpriteBounds(object);
    const Ref<Camera> camera = SceneObject::Create("Preview Camera")->AddComponent<Camera>();
    camera->SetBackground(options.background);
    camera->Self().SetAngles({options.tilt, 0, 0});
    // The camera backs off 20 units from the centre against its own viewing direction, which keeps
    // the figure centred at any tilt. The angles must therefore be set first.
    camera->Self().SetPosition(Vec3(bounds.Center(), 0) - camera->Self().Forward() * 20.0f);
    // The height that shows the whole figure: bounds 4 wide and 2 high on a square screen need
    // max(2, 4) * 1.35 = 5.4 units. The camera is given half of it, 2.7.
    const float fitted = std::max(bounds.Size().y, bounds.Size().x / Screen::Aspect()) * framingMargin;
    camera->SetSize((options.zoom ? Screen::Size().y / pixelsPerUnit / *options.zoom : fitted) / 2);
}

void Open(const PreviewOptions& options) {
    constexpr std::string_view scenes = "scenes/";
    Screen::SetSize(options.size.value_or(Screen::referenceSize));
    if (options.asset.starts_with(scenes)) return Scenes::Load(options.asset.substr(scenes.size()));

    const Ref<SceneObject> original = Assets::Load<SceneObject>(options.asset);
    const bool isUi = bool(original->GetComponent<RectTransform>());
    Ref<SceneObject> canvas;
    // A UI template without a canvas of its own is spawned under a new one; otherwise the parent
    // stays null.
    if (isUi && !original->GetComponent<Canvas>())
        canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>()->Self();
    const Ref<SceneObject> object = Spawn(original, canvas);
    object->SetActive(true);
    if (Camera::Main()) return;
    // Comes before the aiming, which reads the screen's size and aspect.
    if (!isUi) Screen::SetSize(options.size.value_or(figureFrame));
    AimCameraAt(*object, options);
}

/// False when the component has no such action.
bool Call(Component& component, std::string_view name, const std::vector<std::string>& texts) {
    // Actions are matched by name and number of arguments, so one name may stand for several
    // actions. A match with a parameter that is not a scalar gives up at once.
    for (const ActionInfo& action : TypeInfo::Of(component).actions) {
        if (action.name != name || action.parameters.size() != texts.size()) continue;
        std::vector<std::shared_ptr<void>> values;
        std::vector<void*> addresses;
        for (const ActionInfo::Parameter& parameter : action.parameters) {
            if (!parameter.type || parameter.type().kind != ValueKind::scalar) return false;
            values.push_back(parameter.type().Create());
            // The addresses grow by one per parameter, so their count is the index of the current
            // text. The shared pointers in values keep the parsed arguments alive until the action
            // has run.
            parameter.type().As<ScalarType>().Parse(values.back().get(), texts[addresses.size()]);
            addresses.push_back(values.back().get());
        }
        // A dynamic_cast to void* yields the start of the complete object, which can differ from
        // the address of its Component part.
        action.invoke(dynamic_cast<void*>(&component), addresses.data());
        return true;
    }
    return false;
}

// Splits "Animator.Play=Run" into the type Animator, the action Play and the argument Run, then
// calls it on each matching component. One success is enough; none at all throws.
void Perform(const std::string& request) {
    const std::size_t equals = request.find('=');
    const std::vector<std::string> names = Text::Split(request.substr(0, equals), '.');
    const std::vector<std::string> arguments =
        Text::SplitList(equals == request.npos ? "" : request.substr(equals + 1));
    bool performed = false;
    for (const Ref<Component>& component : World::FindComponents<Component>()) {
        if (component && TypeInfo::Of(*component).IsA(names.front())) {
            performed |= Call(*component, names.back(), arguments);
        }
    }
    if (!performed) throw BadValue(request, "an action of an active component");
}

Bitmap FilmStrip(ToolRun& run, const PreviewOptions& options) {
    const glm::ivec2 frame(Screen::Size());
    // As many frames side by side as fit into 2000 pixels, but at least one and no more than there
    // are. Seven frames of 400 pixels give 5 columns and (7 + 4) / 5 = 2 rows, and the cells left
    // over keep the background.
    const int columns = std::clamp(widestStrip / frame.x, 1, options.frames);
    const int rows = (options.frames + columns - 1) / columns;
    Bitmap strip(frame.x * columns, frame.y * rows, options.background);
    for (int index = 0; index < options.frames; ++index) {
        // The first frame shows the moment that main has already played to, so time passes only
        // between frames.
        if (index > 0) run.Run(options.step);
        strip.Paste(Application::Capture(), index % columns * frame.x, index / columns * frame.y);
    }
    return strip;
}

}  // namespace

int main(int count, char** arguments) try {
    const PreviewOptions options = PreviewOptions::Parse(std::vector<std::string>(arguments + 1, arguments + count));
    AssetFiles::AddFolder(AssetFiles::ProgramFolder() / "test-assets");
    ToolRun run(options.startGame);
    if (options.startGame) run.Run(2);
    Open(options);
    run.Step(0);
    for (const std::string& request : options.actions) Perform(request);
    // With a playing time of 0 the Run below makes no step, so this one lets the actions take
    // effect before the capture.
    run.Step(0);
    run.Run(options.time);
    FilmStrip(run, options).Save(options.output);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
