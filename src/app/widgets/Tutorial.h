#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class RectTransform;
class Transition;

/// A guided overlay: its child panels are steps, between which a shared highlight ("Mask") and the guide ("Vovev")
/// glide to the frame and place that each step marks. Once finished it stays away, if it has an id.
class Tutorial final : public Component {
public:
    static void Describe(Type<Tutorial>& type);

    /// Whether it was finished before; never for a tutorial without an id.
    bool CheckDone() const;
    /// Bound to the steps' buttons. Once the last step is past, further calls are ignored.
    void NextStep();

    const std::string& Id() const { return id; }
    int Index() const { return tutorialIndex; }

private:
    void OnEnable() override;
    void OnStart() override;

    Routine GlideTo(Ref<SceneObject> step);
    void Finish();

    float delay = 0;
    std::vector<Ref<Transition>> tutorialSteps;
    int tutorialIndex = -1;
    Ref<RectTransform> mask;
    Ref<RectTransform> vovev;
    std::string id;
    bool finished = false;
};
