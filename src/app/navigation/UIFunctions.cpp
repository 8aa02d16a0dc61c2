/*
 * Gives buttons static calls for scenes, music, windows and grants, many of which hand straight
 * over to the system that does the work. A change of scene enters at GoToSceneStatic, which either
 * asks first, through AskToSkipPrologue, or brings up the loading screen and starts Loading. An
 * answer calls GoToSceneStatic again, so one request can pass through it up to three times. The
 * flag `loading` admits one change at a time; ForceGoToScene goes round all of this.
 */
#include "app/navigation/UIFunctions.h"

#include "app/debug/DebugActivation.h"
#include "app/debug/FPSDisplay.h"
#include "app/language/LanguageController.h"
#include "app/log/Logger.h"
#include "app/log/MyLog.h"
#include "app/navigation/LoadingScreen.h"
#include "app/popup/PopUp.h"
#include "app/remote/RemoteContentManager.h"
#include "data/accounts/GooglePlayController.h"
#include "data/hub/DataStorage.h"
#include "hub/kitchen/CookingWindow.h"
#include "hub/lodge/LodgeController.h"
#include "liveops/offers/MonthlyMuffinsSystem.h"
#include "liveops/pass/BearPassWindow.h"
#include "liveops/shop/CurrencyShop.h"
#include "platform/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/StartupHook.h"
#include "platform/scene/World.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Device.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/StageSpawner.h"
#include "story/dialogue/DialogueSystem.h"

STARTUP_HOOK(UIFunctions, OnRun);

namespace {

// Half of a change of music: 0.3 s down and 0.3 s up, so a new clip reaches full volume after
// about 0.6 s.
constexpr float musicFadeSeconds = 0.3f;

const char* const mainMenu = "Character Select";

// The prologue flag alone is not enough, since skipping the prologue sets it too. A player who
// skipped, has not cleared 1-1 and has bought no offer counts as new. Needs a save in memory.
bool IsReturningPlayer() {
    const SaveDataSecure& save = *DataStorage::currentData;
    return save.prologueDone && (StageSpawner::IsStageCleared("1-1") || !save.offersBought.empty());
}

}  // namespace

// Bindings go by these strings, so changing one breaks the buttons that use it. GoToSceneStatic is
// not registered; a button reaches it through the unforced wrappers.
void UIFunctions::Describe(Type<UIFunctions>& type) {
    type.Action("GoToScene", &UIFunctions::GoToScene);
    type.Action("GoToLastScene", &UIFunctions::GoToLastScene);
    type.Action("ReloadScene", &UIFunctions::ReloadScene);
    type.Action("ForceGoToScene", &UIFunctions::ForceGoToScene);
    type.Action("StartGame", &UIFunctions::StartGame);
    type.Action("PlayConversation", &UIFunctions::PlayConversation);
    type.Action("PlayConversationNotWatched", &UIFunctions::PlayConversationNotWatched);
    type.Action("LoadStage", &UIFunctions::LoadStage);
    type.Action("SelectLanguage", &UIFunctions::SelectLanguage);
    type.Action("InitLanguage", &UIFunctions::InitLanguage);
    type.Action("ChangeMusic", &UIFunctions::ChangeMusic);
    type.Action("PrevMusic", &UIFunctions::PrevMusic);
    type.Action("ShowMessage", &UIFunctions::ShowMessage);
    type.Action("ReportBug", &UIFunctions::ReportBug);
    type.Action("ShowUISave", &UIFunctions::ShowUISave);
    type.Action("ClickButton", &UIFunctions::ClickButton);
    type.Action("ToggleSceneObject", &UIFunctions::ToggleSceneObject);
    type.Action("OpenLink", &UIFunctions::OpenLink);
    type.Action("OpenStoreLink", &UIFunctions::OpenStoreLink);
    type.Action("QuitGame", &UIFunctions::QuitGame);
    type.Action("SaveData", &UIFunctions::SaveData);
    type.Action("ShowInventory", &UIFunctions::ShowInventory);
    type.Action("ClaimDailyMuffin", &UIFunctions::ClaimDailyMuffin);
    type.Action("BuyMuffin", &UIFunctions::BuyMuffin);
    type.Action("BuyBP", &UIFunctions::BuyBP);
    type.Action("BuyMonthlyMuffins", &UIFunctions::BuyMonthlyMuffins);
    type.Action("OpenLodgeWIP", &UIFunctions::OpenLodgeWIP);
    type.Action("OpenCookingWindow", &UIFunctions::OpenCookingWindow);
    type.Action("DebugInput", &UIFunctions::DebugInput);
    type.Action("ShowFPS", &UIFunctions::ShowFPS);
    type.Action("PlusGold", &UIFunctions::PlusGold);
    type.Action("PlusMuffin", &UIFunctions::PlusMuffin);
    type.Action("PlusCandy", &UIFunctions::PlusCandy);
    type.Action("UnlockSkin", &UIFunctions::UnlockSkin);
    type.Action("UnlockWeapon", &UIFunctions::UnlockWeapon);
}
REGISTER_TYPE(UIFunctions);

// Loading lowers the flag only at its own ends. If a change were broken off midway, a flag left up
// would block later ones.
void UIFunctions::OnRun() {
    loading = false;
}

void UIFunctions::GoToSceneStatic(std::string sName, bool force) {
    // Noted before the tests below, so a request that only asks, or is dropped, also moves
    // `lastScene` to the open scene.
    DataStorage::lastScene = Scenes::ActiveName();
    if (sName == mainMenu && !force) return AskToSkipPrologue(sName);
    if (loading) return;
    LoadingScreen::instance->Show();
    Routines::Start(Loading(std::move(sName)));
}

// Puts one question per pass. Yes marks the prologue as done and repeats the unforced request,
// which now falls through to the download check; that repeats it forced unless its status is
// failed. No has no action, so the player stays. Both callbacks copy the name, because the string
// behind the reference may be gone when the answer comes.
void UIFunctions::AskToSkipPrologue(const std::string& sName) {
    if (DataStorage::currentData && !DataStorage::currentData->prologueDone && Scenes::ActiveName() != "Dialogue") {
        return PopUp::Confirmation("Skip Prologue and Tutorial?", [sName] {
            DataStorage::currentData->prologueDone = true;
            GoToSceneStatic(sName);
        });
    }
    MyLog::Log("checking download confirmation");
    RemoteContentManager::instance->Confirmation([sName](RemoteContent::Status status) {
        if (status != RemoteContent::Status::failed) GoToSceneStatic(sName, true);
    });
}

// Calls in a row swap two scenes: going from B back to A makes B the last scene again.
void UIFunctions::GoToLastScene() {
    GoToSceneStatic(DataStorage::lastScene);
}

void UIFunctions::ReloadScene() {
    GoToSceneStatic(Scenes::ActiveName());
}

void UIFunctions::ForceGoToScene(const std::string& sName) {
    Scenes::Load(sName);
}

// The flag goes up here and comes down at both exits. A further exit must lower it too, or later
// changes would be dropped.
Routine UIFunctions::Loading(std::string sName) {
    MyLog::Log("loading scene: " + sName);
    loading = true;
    co_await Wait::RealSeconds(coverSeconds);
    // The change of scene releases what the old one used.
    if (!DataStorage::instance) DataStorage::Init();
    // Having loaded does not mean that there is a save: `currentData` can still be null, and the
    // change is then given up.
    co_await Wait::Until(DataStorage::HasLoaded);
    if (!DataStorage::currentData) {
        // A save that could not be used: its message stays readable above the old scene.
        loading = false;
        LoadingScreen::LoadingDone();
        co_return;
    }
    CharacterSelect::SelectedCharacter()->GetPortrait(DataStorage::instance, [](Ref<Sprite>) {});

    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sName);
    // Keeps the new scene from opening until the routine has come back from the wait below.
    load->allowActivation = false;
    co_await Wait::RealSeconds(0);
    load->allowActivation = true;
    co_await Wait::Until([load] { return load->IsDone(); });

    MyLog::Log("opening scene: " + sName);
    // The new scene need not have a loading screen. Where it has one, announced loads can keep it
    // up after `loading` is false.
    if (LoadingScreen::instance) LoadingScreen::LoadingDone();
    loading = false;
}

// A returning player signs in and goes to the menu. Anyone else is offered a saved game first: an
// error ends in a message, while success and a cancelled load both go on with the save in memory.
void UIFunctions::StartGame() {
    // A failed sign-in keeps its prompt open; the menu opens once it succeeds or is cancelled.
    if (IsReturningPlayer()) return GooglePlayController::LoginPlayfab([](bool) { GoToSceneStatic(mainMenu); });
    GooglePlayController::instance->LoadGame(true, [](bool success, const std::string& error) {
        if (!success && GooglePlayController::errorLoginMessage != "cancelled") {
            return PopUp::Message(LanguageController::Translate("Load game fail!") + "\n" +
                                  LanguageController::Translate(error));
        }
        if (DataStorage::currentData->prologueDone) return GoToSceneStatic(mainMenu);
        PlayConversation("Prologue");
    });
}

void UIFunctions::ShowUISave() {
    GooglePlayController::ShowSelectUI();
}

void UIFunctions::PlayConversation(const std::string& id) {
    DialogueSystem::PlayConversation(id, false);
}

void UIFunctions::PlayConversationNotWatched(const std::string& id) {
    if (!Lists::Contains(DataStorage::currentData->conversationsWatched, id)) PlayConversation(id);
}

void UIFunctions::LoadStage(const std::string& stageId) {
    StageSpawner::LoadStageData(stageId, true, false);
}

void UIFunctions::SelectLanguage(const std::string& language) {
    LanguageController::SetLanguage(ParseEnum<LanguageType>(language).value_or(LanguageType::EN));
    ReloadScene();
}

void UIFunctions::InitLanguage(Ref<SceneObject> window) {
    window->SetActive(!LanguageController::Init());
}

// A running fade is ended without its completion, which calls off a swap of clips still to come.
// Say A plays, B is asked for, and 0.1 s later A again: the clip is still A but its volume is at
// 0, and the last branch brings it back. A clip that plays with no fade running is left alone.
void UIFunctions::ChangeMusic(Ref<AudioClip> clip) {
    const Ref<SceneObject> music = World::FindWithTag("BGM");
    if (!music) return MyLog::LogError("BGMobj not found");
    const Ref<AudioSource> source = music->GetComponent<AudioSource>();
    // Has to be read before CompleteAll, after which no fade is left to find.
    const bool cutFade = Tween::IsTweening(source);
    Tween::CompleteAll(source, Callbacks::skip);

    if (source->Clip() != clip || !source->IsPlaying()) {
        source->Fade(0, musicFadeSeconds).OnComplete([source, clip] {
            source->SetClip(clip);
            source->Play();
            source->Fade(1, musicFadeSeconds);
        });
    } else if (cutFade) {
        // The fade that was cut short would have left this clip silent.
        source->Fade(1, musicFadeSeconds);
    }
    // The swap comes only when the fade-out completes, so this is still the clip that played
    // before.
    if (source->Clip()) lastMusic = source->Clip();
}

void UIFunctions::PrevMusic() {
    if (lastMusic) ChangeMusic(lastMusic);
}

void UIFunctions::ShowMessage(const std::string& text) {
    PopUp::Message(text);
}

void UIFunctions::ReportBug() {
    Logger::ReportBug();
}

void UIFunctions::ClickButton(Ref<Button> button) {
    if (button->IsInteractable()) button->Click();
}

void UIFunctions::ToggleSceneObject(Ref<SceneObject> object) {
    object->SetActive(!object->IsActive());
}

void UIFunctions::OpenLink(const std::string& url) {
    Device::OpenUrl(url);
}

void UIFunctions::OpenStoreLink() {
    Device::OpenUrl("market://details?id=" + AppSettings::Current().applicationId);
}

void UIFunctions::QuitGame() {
    Application::Quit();
}

void UIFunctions::SaveData() {
    DataStorage::Save();
}

// An id that is already unlocked is not added twice. This changes the save in memory; SaveData is
// a separate call.
void UIFunctions::UnlockSkin(const std::string& id) {
    std::vector<std::string>& skins = DataStorage::currentData->unlockedSkins;
    Lists::AddUnique(skins, id);
}

void UIFunctions::UnlockWeapon(const std::string& id) {
    std::vector<std::string>& weapons = DataStorage::currentData->unlockedWeapons;
    Lists::AddUnique(weapons, id);
}

void UIFunctions::ShowInventory(Ref<SceneObject> container) {
    Inventory::ShowItems(DataStorage::currentData->ownedItems, *container, true, false, false);
}

void UIFunctions::BuyMuffin(int pack) {
    CurrencyShop::BuyMuffin(pack);
}

void UIFunctions::BuyBP(int bpType) {
    BearPassWindow::BuyBP(bpType);
}

void UIFunctions::BuyMonthlyMuffins() {
    MonthlyMuffinsSystem::Bought();
}

void UIFunctions::OpenLodgeWIP() {
    LodgeController::instance->wipNoticeWindow->SetActive(true);
}

void UIFunctions::OpenCookingWindow() {
    LodgeController::instance->cookingWindow->Self().SetActive(true);
}

// The exchange raises the flag and returns its former value, so a second click finds it true and
// gets nothing. The flag is up before the window opens.
void UIFunctions::ClaimDailyMuffin() {
    if (std::exchange(DataStorage::currentData->muffinDaily, true)) return;
    PopUp::ShowGetItems({ItemQty("muffin", dailyMuffins)}, "Items Earned!", false, true, {}, ItemSource::Other, true);
}

void UIFunctions::DebugInput(const std::string& key) {
    if (DebugActivation::instance) DebugActivation::instance->inputKey(key);
}

void UIFunctions::ShowFPS() {
    if (FPSDisplay::instance) FPSDisplay::instance->SetEnabled(!FPSDisplay::instance->IsEnabled());
}

void UIFunctions::PlusGold(int amount) {
    if (DebugActivation::CheckTester()) DataStorage::AddGold(amount);
}

void UIFunctions::PlusMuffin(int amount) {
    if (DebugActivation::CheckTester()) DataStorage::currentData->muffin += amount;
}

void UIFunctions::PlusCandy(int amount) {
    if (DebugActivation::CheckTester()) Inventory::AddItem("candy", amount, ItemSource::Other);
}
