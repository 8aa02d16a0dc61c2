#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Button;

/// Offers its button to the back key, which clicks the one that was enabled last.
class BackButtonController final : public Component {
public:
    static void Describe(Type<BackButtonController>& type);
    /// Starts watching the back key, for the whole run.
    static void OnRun();

    /// The back key was pressed while no back button was enabled.
    static inline Event<> onEmptyBack;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static Routine Checking();
    static void GoBack();

    /// The oldest first.
    static inline std::vector<Ref<Button>> backButtons;

    Ref<Button> backButton;
};
