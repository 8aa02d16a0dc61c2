/*
 * Sets up the main menu from the save data, which must be loaded before the menu is created.
 * OnStart opens the first windows, updates and stores the save, and wires the lodge button, the
 * back key and the alerts. Alongside it a routine waits until the windows are closed and then lets
 * ShowTutorial pick a guide by the stages cleared. The static members outlive the menu object, so
 * the change of day is noted even while another scene is open.
 */
#include "app/menu/MenuController.h"

#include <algorithm>

#include "app/menu/BackButtonController.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "app/widgets/Tutorial.h"
#include "data/accounts/GooglePlayController.h"
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/tables/SheetData.h"
#include "data/time/OnlineTime.h"
#include "liveops/pass/BearPassWindow.h"
#include "platform/core/Lists.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "progression/gacha/GachaData.h"
#include "stages/run/StageSpawner.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

const char* const lodgeOpening = "Lodge Opening";
const char* const roguelikeIntro = "RGL Intro";

bool Watched(const std::string& conversation) {
    return Lists::Contains(DataStorage::currentData->conversationsWatched, conversation);
}

}  // namespace

void MenuController::Describe(Type<MenuController>& type) {
    type.Field("quitwindow", &MenuController::quitwindow);
    type.Field("updateWindow", &MenuController::updateWindow);
    type.Field("reviewWindow", &MenuController::reviewWindow);
    type.Field("tutorial", &MenuController::tutorial);
    type.Field("tutorialCustomize", &MenuController::tutorialCustomize);
    type.Field("tutorialGacha", &MenuController::tutorialGacha);
    type.Field("tutorialLodge", &MenuController::tutorialLodge);
    type.Field("changeLog", &MenuController::changeLog);
    type.Field("annWindow", &MenuController::annWindow);
    type.Field("firstSights", &MenuController::firstSights);
    type.Field("lodgeButton", &MenuController::lodgeButton);
    type.Field("idText", &MenuController::idText);
    type.Field("couponAlert", &MenuController::couponAlert);
    type.Field("alertGacha", &MenuController::alertGacha);
    type.Field("bearPassButton", &MenuController::bearPassButton);
    type.Action("OpenLodge", &MenuController::OpenLodge);
    type.Action("OpenRGL", &MenuController::OpenRGL);
    type.Action("RefreshAlertGacha", &MenuController::RefreshAlertGacha);
    type.Action("RefreshID", &MenuController::RefreshID);
}
REGISTER_TYPE(MenuController);

void MenuController::OnCreate() {
    // Before the customise menu, which starts beside this one, fills it.
    frontCharacterEmpty = DataStorage::currentData->frontCharacter.empty();
}

void MenuController::OnStart() {
    instance = this;
    dayChanged = false;
    lodgeButton->onClick.Subscribe(this, [this] { OpenLodge(); });
    OpenFirstWindows();
    // The flag is static, so later openings of the menu skip this. Subscribing again would show
    // the message once for each visit.
    if (std::exchange(first, false)) OnlineTime::OnDayChange.SubscribeForever(&MenuController::OnDayChange);
    StartRoutine(ChooseTutorial());

    SaveDataSecure& save = *DataStorage::currentData;
    if (!save.annShown) {
        annWindow->SetActive(true);
        save.annShown = true;
        DataStorage::Save();
    }
    // Shown until the first coupon has been redeemed.
    couponAlert->SetActive(save.redeemedCoupons.empty());
    save.prologueDone = true;
    GooglePlayController::instance->AutoSaveCheck(false);
    DataStorage::Save();

    // Raised only while no back button is enabled, so an open window with its own back button
    // takes the key first.
    BackButtonController::onEmptyBack.Subscribe(this, [this] { quitwindow->StartTransition(); });
    RefreshAlertGacha();
    RefreshID();
    bearPassButton->Self().SetActive(BearPassWindow::GetExpireBase().Check());
}

// Counts the prologues as watched for every save that gets this far, without adding a name twice.
// OnStart calls it before its last save, which stores the change.
void MenuController::OpenFirstWindows() {
    std::vector<std::string>& watched = DataStorage::currentData->conversationsWatched;
    for (const char* prologue : {"Prologue", "Prologue 2", "Prologue 3"}) {
        Lists::AddUnique(watched, prologue);
    }
    // Clearing the flag while reading it keeps the window from opening again at the next visit.
    if (std::exchange(DataStorage::needUpdate, false)) {
        updateWindow->SetActive(true);
        const auto sheet = SHVAsset::Main().GetFromSheet<SheetData>("0");
        changeLog->SetText("v" + sheet->version + "\n" + sheet->changeLog);
    }
}

void MenuController::OpenLodge() {
    // When the conversation cannot be found, the lodge opens directly, so missing dialogue does
    // not lock the player out.
    if (DialogueSystem::FindConversation(lodgeOpening) && !Watched(lodgeOpening)) {
        DialogueSystem::PlayConversation(lodgeOpening, false, [] { UIFunctions::GoToSceneStatic("Lodge"); });
    } else {
        UIFunctions::GoToSceneStatic("Lodge");
    }
}

void MenuController::OpenRGL() {
    if (Watched(roguelikeIntro)) return UIFunctions::GoToSceneStatic("Roguelike");
    DialogueSystem::PlayConversation(roguelikeIntro, false);
}

void MenuController::RefreshAlertGacha() {
    const std::vector<std::string>& seen = DataStorage::currentData->seenGacha;
    for (const auto& banner : SHVAsset::Main().GetSheet<GachaData>()) {
        // One banner is enough, so the search ends at the first that is both unseen and within its
        // expireBase check.
        if (!Lists::Contains(seen, banner->id) && banner->expireBase.Check()) return alertGacha->SetActive(true);
    }
}

void MenuController::RefreshID() {
    const std::string& id = DataStorage::currentData->playfabId;
    idText->SetText(id.empty() ? "-" : id);
}

Routine MenuController::ChooseTutorial() {
    // Lets OnStart finish, since it opens the announcement only after starting this routine.
    // Without the wait, the next check could find that window still closed.
    co_await Wait::Frame();
    co_await Wait::Until([this] { return !annWindow->IsActive() && !PopUp::IsShowingEarnedItems(); });
    co_await Wait::Until([this] { return !FirstSightOpen(); });
    ShowTutorial();
}

bool MenuController::FirstSightOpen() const {
    // The Transition tells a window from a plain panel. A panel that is active does not count by
    // itself, but its direct children are tested in the same way.
    const auto open = [](const SceneObject& window) {
        return window.IsActiveInHierarchy() && window.GetComponent<Transition>();
    };
    return std::ranges::any_of(firstSights, [&](const Ref<SceneObject>& sight) {
        return sight && (open(*sight) || std::ranges::any_of(sight->Children(), [&](const Ref<SceneObject>& child) {
                             return open(*child);
                         }));
    });
}

// The order of the branches is the priority. With "1-4" cleared, no first gacha and the lodge
// opening unwatched, the gacha guide shows and the lodge guide waits for a later opening of the
// menu.
void MenuController::ShowTutorial() {
    SaveDataSecure& save = *DataStorage::currentData;
    const bool clearedLodgeStage = StageSpawner::IsStageCleared("1-3");
    if (!save.firstGacha && StageSpawner::IsStageCleared("1-4")) {
        tutorialGacha->Self().SetActive(true);
    } else if (clearedLodgeStage && !Watched(lodgeOpening)) {
        tutorialLodge->Self().SetActive(true);
    } else if (clearedLodgeStage && !save.reviewAsked) {
        reviewWindow->SetActive(true);
        save.reviewAsked = true;
    } else {
        tutorial->Self().SetActive(!StageSpawner::IsStageCleared("1-1"));
        // Joins the main guide only while that one is showing and not done. It uses the value
        // sampled in OnCreate, because the front character may have been filled by now.
        if (frontCharacterEmpty && !tutorial->CheckDone() && tutorial->Self().IsActive())
            tutorialCustomize->Self().SetActive(true);
    }
}

// Notes the change in any scene but shows the message only while a menu exists. Reloading creates
// a new menu, whose OnStart clears dayChanged.
void MenuController::OnDayChange() {
    dayChanged = true;
    if (instance) PopUp::Message("Date changed. The scene will refresh", [] { UIFunctions::ReloadScene(); });
}
