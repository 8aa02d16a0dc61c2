/*
 * Checks the quest window from the countdown text of a quest up to the laid-out tabs. The window
 * cases first put quest progress and day points into the current save and the static quest table,
 * then spawn the window from its template under a test canvas and drive it by its public methods.
 * Results are read back from the save, the inventory and the scene objects, looked up by name.
 */
#include "app/language/LanguageController.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "liveops/quests/QuestSystem.h"
#include "liveops/quests/QuestWindow.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

namespace {

/// The quest window over the shipped quests, with an alert of its own.
class QuestWindowTest : public HubTest {
protected:
    SaveDataSecure& save = *DataStorage::currentData;

    // Spawns the window with an alert that starts inactive, so Alerted() turns true only once
    // something has switched it on. The call overwrites the handle without destroying an earlier
    // window, so a test that opens several has to destroy each one itself.
    Ref<QuestWindow> Open() {
        window = game.SpawnXml(R"(<Object template="templates/liveops/Quest Window">
                                    <QuestWindow alert="#Window Alert" /><Object name="Window Alert" active="false" />
                                  </Object>)",
                               canvas);
        game.Step(2);
        return window->GetComponent<QuestWindow>();
    }

    // Day points are an inventory item, so the total is reached by adding the difference: with 20
    // held and 50 asked for, 30 are added, and with 60 held, -10.
    void SetDayPoints(int points) {
        Inventory::AddItem(QuestWindow::dailyPointItemId,
                           points - Inventory::GetItemQty(QuestWindow::dailyPointItemId));
    }

    // Brings the quest to its target but leaves it unclaimed. The id has to be in the table, since
    // the result is dereferenced unchecked.
    void Complete(const std::string& id) {
        const auto quest = QuestSystem::questsData.ValueOr(id);
        quest->SetProgress(quest->target);
    }

    // The search has to include inactive objects, because the alert starts out as one.
    bool Alerted() const {
        return window->Search(Inactive::include, [](SceneObject& o) { return o.Name() == "Window Alert"; })->IsActive();
    }

    bool ClaimAllReady() const { return World::Find("Claim All")->GetComponent<Button>()->IsInteractable(); }

    Ref<SceneObject> canvas = game.SpawnXml(R"(<Canvas name="Test Canvas" />)");
    Ref<SceneObject> window;
};

}  // namespace

TEST(QuestTimeText, CountsDownToTheQuestsNextStartOrToItsLastDay) {
    // A Monday at midnight, so the weekly cases count to the next Monday. Remainders are cut down
    // to whole units of the largest that fits: 10.5 hours left read "10 H" and 6.5 days read "6
    // D". An event counts to the midnight that opens its expiry date, and gives no text once that
    // has passed.
    const DateTime monday(2027, 1, 18);
    const struct {
        QuestType type;
        DateTime expire;
        DateTime now;
        std::string text;
    } cases[] = {
        {QuestType::Daily, {}, monday.AddHours(13.5), "10 H"},
        {QuestType::Daily, {}, monday.AddHours(23.75), "15 M"},
        {QuestType::Weekly, {}, monday.AddHours(12), "6 D"},
        {QuestType::Weekly, {}, monday.AddDays(6).AddHours(23.5), "30 M"},
        {QuestType::Event, monday.AddDays(1), monday.AddHours(9), "15 H"},
        {QuestType::Event, monday, monday.AddHours(9), ""},
        {QuestType::Main, {}, monday.AddHours(9), ""},
    };
    for (const auto& [type, expire, now, text] : cases) {
        QuestData quest;
        quest.questType = type;
        quest.expireBase.expire = expire;
        EXPECT_EQ(QuestWindow::TimeText(quest, now), text) << now.ToString();
    }
}

TEST_F(QuestWindowTest, ClaimAllOnTheMainTabAlsoPaysTheReachedStepsOfTheDaysBar) {
    Complete("main_first_step");
    Complete("daily_warmup");
    // Fifty points reach the first two steps of the bar, which the save records by index as 0 and
    // 1.
    SetDayPoints(50);
    const Ref<QuestWindow> quests = Open();
    quests->ChangeCategory(static_cast<int>(QuestType::Main));
    // Both amounts are read after the window opens and just before the claim, so the differences
    // below come from ClaimAll alone.
    const int gold = DataStorage::GetGold();
    const int crystals = Inventory::GetItemQty("quivlet_t2");

    quests->ClaimAll();
    EXPECT_TRUE(QuestSystem::questsData.ValueOr("main_first_step")->Claimed());
    EXPECT_FALSE(QuestSystem::questsData.ValueOr("daily_warmup")->Claimed());
    EXPECT_THAT(save.claimedDaily, testing::ElementsAre(0, 1));
    EXPECT_EQ(DataStorage::GetGold(), gold + 500 + 500);
    EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), crystals + 3);
}

TEST_F(QuestWindowTest, AReadyStepMarksNothingAndLetsOnlyTheDaysTabClaimAll) {
    // Twenty-five points make the first step ready while no quest is complete, which separates the
    // effect of a step from that of a quest.
    SetDayPoints(25);
    const Ref<QuestWindow> quests = Open();
    quests->ChangeCategory(static_cast<int>(QuestType::Main));
    EXPECT_FALSE(Alerted());
    EXPECT_FALSE(ClaimAllReady());

    quests->ChangeCategory(static_cast<int>(QuestType::Daily));
    EXPECT_TRUE(World::Find("Step 1/Ready")->IsActive());
    EXPECT_FALSE(Alerted());
    EXPECT_FALSE(World::Find("Daily Tab/Alert")->IsActive());
    EXPECT_TRUE(ClaimAllReady());

    // A complete quest, unlike a ready step, does raise the alerts. Its progress is set directly
    // here, so the list is refreshed before they are read.
    Complete("main_first_step");
    quests->RefreshList();
    EXPECT_TRUE(Alerted());
    EXPECT_TRUE(World::Find("Main Tab/Alert")->IsActive());
}

TEST_F(QuestWindowTest, EveryTabReadsTidilyInEveryLanguage) {
    SetDayPoints(60);
    Complete("main_first_step");
    for (const LanguageType language : EnumValues<LanguageType>()) {
        // Set before the window opens, so that its texts are built in this language from the
        // start.
        LanguageController::SetLanguage(language);
        const Ref<QuestWindow> quests = Open();
        game.Run(0.6);
        for (const QuestType type :
             {QuestType::Main, QuestType::Daily, QuestType::Weekly, QuestType::EventDaily, QuestType::Event}) {
            quests->ChangeCategory(static_cast<int>(type));
            game.Step();
            SCOPED_TRACE(fmt::format("{} {}", EnumName(language), EnumName(type)));
            game.ExpectTidyText();
        }
        // Destroyed at once, so that the next language's window is not checked with this one still
        // in the scene.
        window->DestroyNow();
    }
    // The language is static state that outlasts the test, so the ones after it get English back.
    LanguageController::SetLanguage(LanguageType::EN);
}
