#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class Label;
class Transition;

/// Talks to the player over whatever scene is open: messages, questions, the loading overlay and earned items. It lives
/// for the whole run. A text that has a row in "Language Data" is shown translated.
class PopUp final : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<PopUp> instance;

    static void Describe(Type<PopUp>& type);
    static void OnRun();

    /// OK runs `callback`. A further message replaces this one and its callback.
    static void Message(const std::string& desc, Action callback = {});
    /// A further question replaces this one and both of its actions.
    static void Confirmation(const std::string& question, Action onYes, Action onNo = {});

    /// The names of the pending operations. The overlay shows while there are any, and follows at the end of the frame.
    static std::vector<std::string>& Loadings();
    static void AddLoading(std::string name) { Loadings().push_back(std::move(name)); }
    /// Takes the name off once.
    static void RemoveLoading(const std::string& name);
    static void TestLoading(const std::string& name, bool add) { add ? AddLoading(name) : RemoveLoading(name); }

    Ref<Button> YesButton() const { return yesButton; }

private:
    void OnCreate() override;
    void RefreshOverlay();

    static inline std::vector<std::string> loadings;

    Ref<Transition> confirmationWindow;
    Ref<Label> questionText;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Transition> loading;
    Ref<SceneObject> loadingCharParent;
    Ref<Transition> messageWindow;
    Ref<Label> messageText;
    Ref<Button> okButton;
};
