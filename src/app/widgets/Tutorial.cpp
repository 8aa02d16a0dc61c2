/*
 * Leads through the child steps in their order, one for each call of `NextStep`. At start the
 * object hides itself, collects its steps, and has the hub show it and begin the first step after
 * the delay. Each step then sends the shared frame and guide to its own marks, and going past the
 * last one stores the tutorial as done, which hides it at later enablings.
 */
#include "app/widgets/Tutorial.h"

#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/scene/Tweens.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float glideSeconds = 0.5f;

// An id of "shop" is stored as "tutorial shop". Changing the prefix would bring finished tutorials
// back.
std::string DoneKey(const std::string& id) {
    return "tutorial " + id;
}

}  // namespace

void Tutorial::Describe(Type<Tutorial>& type) {
    type.Field("delay", &Tutorial::delay);
    type.Field("id", &Tutorial::id);
    type.Action("NextStep", &Tutorial::NextStep);
}
REGISTER_TYPE(Tutorial);

bool Tutorial::CheckDone() const {
    return !id.empty() && StoredSettings::GetInt(DoneKey(id)) == 1;
}

void Tutorial::OnEnable() {
    if (CheckDone()) Self().SetActive(false);
}

void Tutorial::OnStart() {
    Self().SetActive(false);
    for (const Ref<SceneObject>& child : Self().Children()) {
        // Children without a transition are not steps.
        if (const Ref<Transition> step = child->GetComponent<Transition>()) tutorialSteps.push_back(step);
    }
    const Ref<SceneObject> guide = Self().Find("Vovev");
    if (const Ref<SceneObject> frame = Self().Find("Mask")) mask = frame->GetComponent<RectTransform>();
    // Without a guide the tutorial stays hidden, as nothing schedules its first step.
    if (!guide) return;
    vovev = guide->GetComponent<RectTransform>();
    guide->SetActive(true);
    // Timed on the hub, which outlives this object; the menu may be gone when the time comes.
    DataStorage::instance->Delay(delay, [self = Ref(this)] {
        if (!self) return;
        self->Self().SetActive(true);
        self->NextStep();
    });
}

void Tutorial::NextStep() {
    if (finished) return;
    // The index is -1 before the first step, when there is none to leave.
    if (tutorialIndex >= 0) tutorialSteps[tutorialIndex]->OutTransition(false);
    ++tutorialIndex;
    if (tutorialIndex >= std::ssize(tutorialSteps)) return Finish();

    const Ref<Transition> step = tutorialSteps[tutorialIndex];
    step->StartTransition();
    const Ref<SceneObject> target = step->Self().Find("Mask");
    target->SetActive(true);
    // The step's own frame only marks where the shared one goes, so it is active but not drawn.
    target->GetComponent<Image>()->SetEnabled(false);
    StartRoutine(GlideTo(step->Self()));
}

Routine Tutorial::GlideTo(Ref<SceneObject> step) {
    co_await Wait::Frame();
    if (mask) ExtendedBehaviour::TweenTo(*mask, *step->Find("Mask")->GetComponent<RectTransform>(), glideSeconds);
    const Ref<SceneObject> place = step->Find("Vovev");
    // Hidden because the shared guide takes this place. It still supplies the position and angles
    // below.
    place->SetActive(false);
    Tweens::Move(vovev->Self(), place->Position(), glideSeconds);
    Tweens::Rotate(vovev->Self(), place->Angles(), glideSeconds, Space::world);
}

void Tutorial::Finish() {
    // Keeps `NextStep` from indexing beyond the list, as the index now equals the number of steps.
    finished = true;
    if (!id.empty()) StoredSettings::SetInt(DoneKey(id), 1);
    GetComponent<Transition>()->OutTransition(false);
}
