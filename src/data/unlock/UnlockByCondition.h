#pragma once

#include <string>
#include <vector>

#include "data/time/ExpireBase.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

/// Keeps a button or a panel locked until its condition holds: it shows the lock panel, which says what opens it when
/// tapped, or with `disable` it hides the object itself.
class UnlockByCondition final : public Component {
public:
    enum class UnlockCondition { stage, day, expireBase, energyBlueprint, tester, inChapter };

    static void Describe(Type<UnlockByCondition>& type);

    /// Says what opens the lock, when there is anything to say.
    void OnClickLock();
    bool IsUnlocked() const { return unlocked; }
    /// Tests the condition again, after a change of its fields.
    void Refresh() { OnEnable(); }

    UnlockCondition unlockCondition = UnlockCondition::stage;
    /// One stage id, or two separated by ",", that must be cleared on easy.
    std::string requiredStage;
    /// The chapter of the last stage loaded.
    std::string requiredChapter = "1";
    /// The days on which it is open, by the server's clock.
    std::vector<DayOfWeek> dayOfWeek;
    /// Hides the object while it is locked, and removes it for good when only testers may see it.
    bool disable = false;
    Ref<SceneObject> lockPanel;
    ExpireBase expireBase;
    /// Explains the lock. The condition sets it, where it has something to say.
    std::string message;

private:
    void OnCreate() override;
    void OnEnable() override;
    bool Evaluate();
    bool StageCleared();
    bool OpenToday();

    bool unlocked = false;
};
