/*
 * Evaluates one condition when the object is enabled or refreshed, and shows or hides the lock
 * accordingly. `OnEnable` stores the result of `Evaluate`, then switches the lock panel and, with
 * `disable`, the object itself. Some conditions also write `message`, which a tap on the panel
 * shows later.
 */
#include "data/unlock/UnlockByCondition.h"

#include "app/debug/DebugActivation.h"
#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "platform/core/Lists.h"
#include "platform/ui/controls/Button.h"
#include "stages/run/StageSpawner.h"

REGISTER_TYPE(UnlockByCondition);

void UnlockByCondition::Describe(Type<UnlockByCondition>& type) {
    type.Field("unlockCondition", &UnlockByCondition::unlockCondition);
    type.Field("requiredStage", &UnlockByCondition::requiredStage);
    type.Field("requiredChapter", &UnlockByCondition::requiredChapter);
    type.Field("dayOfWeek", &UnlockByCondition::dayOfWeek);
    type.Field("disable", &UnlockByCondition::disable);
    type.Field("lockPanel", &UnlockByCondition::lockPanel);
    type.Field("expireBase", &UnlockByCondition::expireBase);
    type.Field("message", &UnlockByCondition::message);
    type.Action("OnClickLock", &UnlockByCondition::OnClickLock);
}

void UnlockByCondition::OnCreate() {
    if (!lockPanel) return;
    if (const Ref<Button> button = lockPanel->GetComponent<Button>())
        button->onClick.Subscribe(this, &UnlockByCondition::OnClickLock);
}

void UnlockByCondition::OnClickLock() {
    if (!message.empty()) PopUp::Message(message);
}

void UnlockByCondition::OnEnable() {
    unlocked = Evaluate();
    if (lockPanel) lockPanel->SetActive(!unlocked);
    // Without `disable` the object stays active and the lock panel alone shows the state.
    if (!disable) return;
    // Destroying is final, whereas an object hidden below can return when a later `Refresh` finds
    // its condition met.
    if (!unlocked && unlockCondition == UnlockCondition::tester) {
        Self().Destroy();
    } else {
        Self().SetActive(unlocked);
    }
}

bool UnlockByCondition::Evaluate() {
    switch (unlockCondition) {
        case UnlockCondition::stage: return StageCleared();
        case UnlockCondition::day: return OpenToday();
        case UnlockCondition::expireBase: return expireBase.Check();
        case UnlockCondition::energyBlueprint:
            // Set even when the test passes, so the text is ready whatever the outcome.
            message = LanguageController::GetText("out of ticket");
            return DataStorage::currentData && DataStorage::currentData->energyBlueprint > 0;
        case UnlockCondition::tester: return DebugActivation::CheckTester();
        case UnlockCondition::inChapter: return requiredChapter == StageSpawner::GetChapter();
    }
    // Reached by a value outside the enumerators, which stays locked.
    return false;
}

bool UnlockByCondition::StageCleared() {
    // No requirement counts as cleared and leaves `message` as it was.
    if (requiredStage.empty()) return true;
    const std::vector<std::string> stages = Text::Split(requiredStage, ',');
    // At most two ids count: "a,b,c" tests a and b, and the message names those two.
    const size_t needed = std::min<size_t>(stages.size(), 2);
    message = Text::Replace(LanguageController::GetText("req stage"), "[stage]",
                            needed == 1 ? stages[0] : stages[0] + " and " + stages[1]);
    // Comes after the message is built, so the lock can explain itself even without a save record.
    if (!DataStorage::currentData) return false;
    return std::all_of(stages.begin(), stages.begin() + static_cast<std::ptrdiff_t>(needed),
                       [](const std::string& stage) { return StageSpawner::IsStageCleared(stage); });
}

bool UnlockByCondition::OpenToday() {
    // Before its first sync the clock gives the largest date.
    message = LanguageController::GetText(OnlineTime::Time() == DateTime::Max() ? "time offline" : "req day");
    // Before the first sync the save's last server time supplies the weekday, so the lock can be
    // open while the message speaks of being offline. An empty list keeps it locked.
    return Lists::Contains(dayOfWeek, OnlineTime::SoftTime().Weekday());
}
