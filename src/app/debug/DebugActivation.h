#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The tools of the game's makers and testers: the tester role, and the key sequence that opens the log console.
class DebugActivation final : public Component {
public:
    static void Describe(Type<DebugActivation>& type);
    /// Creates the testers' tools, which last for the whole run.
    static void OnRun();

    /// Whether the player is a tester: her backend id stands in a recipient list of the mails "tester_muffin" or
    /// "exclusion". Never without a record or a backend id.
    static bool CheckTester();

    /// Bound to the debug input buttons. The sequence may end any run of keys.
    void inputKey(const std::string& key);
    /// Shows or hides the log console, and remembers which for the next launch.
    void ShowLog();

    static inline Ref<DebugActivation> instance;
    /// Makes `CheckTester` answer false, to see the game as a player does.
    static inline bool forceNotTester = false;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ReopenConsole();

    /// Every key typed so far.
    std::string keys = "0";
    /// From the build settings, unless the scene gives another.
    std::string showLogsKey;
};
