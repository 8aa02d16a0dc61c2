#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// Notes its hooks as "object hook", and runs whatever a test hangs on them.
class Probe final : public Component {
public:
    static void Describe(Type<Probe>& type);
    /// The notes since the last call.
    static std::vector<std::string> Take();
    /// A probe on a new object.
    static Ref<Probe> Make(std::string name, Ref<SceneObject> parent = nullptr);

    /// By "object hook".
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    void Note(const std::string& what);

    Event<> onPoke;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
