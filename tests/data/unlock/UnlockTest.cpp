/*
 * Builds buttons under locks from XML and checks which conditions open them, which message a lock
 * carries and whether its panel shows. Lock spawns one canvas a call and returns the component,
 * whose state the tests read at once. Several conditions depend on DataStorage::currentData or the
 * online clock, so a test sets these before it calls Lock, and switches the button off and on
 * after a later change.
 */
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "data/unlock/UnlockByCondition.h"
#include "support/Game.h"

namespace {

class Unlock : public HubTest {
protected:
    /// A button under a lock of the condition that `fields` describes.
    Ref<UnlockByCondition> Lock(const std::string& fields) {
        // Counted before use, so the first button is "Door 1" at height 1 * 80 - 200 = -120 and
        // the next sits 80 higher.
        ++locks;
        // `fields` goes into the tag unescaped. It may therefore close the tag, add a child and
        // open an `<Object` that takes the template's own `/>`, as the case with a start and an
        // expire date does.
        const auto canvas = game.SpawnXml(fmt::format(
            R"(<Canvas><Button name="Door {0}" text="Enter" position="0 {1}">
                 <UnlockByCondition lockPanel="#Lock Panel" {2} />
                 <Object name="Lock Panel" template="templates/theme/LockPanel" /></Button></Canvas>)",
            locks, locks * 80 - 200, fields));
        return canvas->Find(fmt::format("Door {}", locks))->GetComponent<UnlockByCondition>();
    }

    static bool PanelShown(const Ref<UnlockByCondition>& lock) { return lock->lockPanel->IsActive(); }

    static void Reopen(const Ref<UnlockByCondition>& lock) {
        lock->Self().SetActive(false);
        lock->Self().SetActive(true);
    }

    int locks = 0;
};

}  // namespace

TEST_F(Unlock, AStageLockNamesTheStagesThatOpenIt) {
    DataStorage::currentData->stageResults["1-1"] = {30};
    // Only 1-1 has a result, so the lock that lists both stages stays shut.
    const auto both = Lock(R"(requiredStage="1-1,1-2")");
    const auto one = Lock(R"(requiredStage="1-1")");
    const auto none = Lock("");
    EXPECT_FALSE(both->IsUnlocked());
    EXPECT_TRUE(PanelShown(both));
    EXPECT_EQ(both->message, "Clear stage 1-1 and 1-2 to unlock.");
    EXPECT_TRUE(one->IsUnlocked());
    EXPECT_FALSE(PanelShown(one));
    EXPECT_TRUE(none->IsUnlocked());
    EXPECT_EQ(none->message, "");

    game.Run(0.2);
    game.Screenshot("data/stage lock");
    game.Tap("Door 1/Lock Panel");
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Clear stage 1-1 and 1-2 to unlock."));

    DataStorage::currentData->stageResults["1-2"] = {40};
    Reopen(both);
    EXPECT_TRUE(both->IsUnlocked());
    EXPECT_FALSE(PanelShown(both));
}

TEST_F(Unlock, EachConditionOpensItsLock) {
    SaveDataSecure& save = *DataStorage::currentData;
    save.lastStage = "DST-3";
    save.energyBlueprint = 0;
    // Taken from the clock, so the day case holds on whichever weekday the test runs.
    const std::string today(DayName(OnlineTime::SoftTime().Weekday()));
    const std::tuple<std::string, bool, std::string> cases[] = {
        {R"(unlockCondition="inChapter" requiredChapter="DST")", true, ""},
        {R"(unlockCondition="inChapter")", false, ""},
        {R"(unlockCondition="energyBlueprint")", false, "You are out of tickets for today. They come back tomorrow."},
        {R"(unlockCondition="expireBase"><expireBase start="1/1/2020" expire="1/31/2020" /></UnlockByCondition><Object)",
         false, ""},
        {R"(unlockCondition="expireBase")", true, ""},
        {fmt::format(R"(unlockCondition="day" dayOfWeek="{}")", Text::ToLower(today)), true, ""},
        {R"(unlockCondition="tester")", false, ""},
    };
    for (const auto& [fields, unlocked, message] : cases) {
        const auto lock = Lock(fields);
        EXPECT_EQ(lock->IsUnlocked(), unlocked) << fields;
        EXPECT_EQ(PanelShown(lock), !unlocked) << fields;
        // An empty message in a case means that the text is not checked, not that the lock has
        // none.
        if (!message.empty()) EXPECT_EQ(lock->message, message) << fields;
    }
}

TEST_F(Unlock, ADayLockSaysWhenTheTimeIsUnknown) {
    // Runs only while the clock has not synced yet, since the first message cannot be seen
    // afterwards.
    if (OnlineTime::SyncedTime() == DateTime::Min()) {
        EXPECT_EQ(Lock(R"(unlockCondition="day")")->message, "Connect to the internet to check today's schedule.");
    }
    OnlineTime::RefreshTime(15);
    game.RunUntil("the clock's first sync", [] { return OnlineTime::SyncedTime() != DateTime::Min(); });
    // No dayOfWeek is given, so the lock is shut on any weekday.
    EXPECT_EQ(Lock(R"(unlockCondition="day")")->message, "Not open today. Come back on another day!");
}

TEST_F(Unlock, DisablingHidesWhatIsLockedAndRemovesWhatOnlyTestersMaySee) {
    DataStorage::currentData->energyBlueprint = 0;
    const auto tickets = Lock(R"(unlockCondition="energyBlueprint" disable="true")");
    const auto testers = Lock(R"(unlockCondition="tester" disable="true")");
    EXPECT_FALSE(tickets->Self().IsActive());
    // After this step the testers' reference reads as empty because its object is gone, while the
    // ticket lock is merely inactive and can be switched on again below.
    game.Step();
    EXPECT_FALSE(testers);
    EXPECT_TRUE(tickets);

    DataStorage::currentData->energyBlueprint = 2;
    tickets->Self().SetActive(true);
    EXPECT_TRUE(tickets->Self().IsActive());
    EXPECT_FALSE(PanelShown(tickets));
}
