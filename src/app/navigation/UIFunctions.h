#pragma once

#include <string>

#include "platform/scene/Component.h"

class AudioClip;
class Button;

/// The operations that buttons are bound to, the change of scene above all. The data hub carries the one instance.
class UIFunctions final : public Component {
public:
    static inline Ref<UIFunctions> instance;
    /// How long a scene change waits, long enough for the loading screen to cover the old scene, before its work.
    static constexpr float coverSeconds = 0.5f;

    static void Describe(Type<UIFunctions>& type);
    /// Clears the flag of a change under way.
    static void OnRun();

    /// Changes the scene behind the loading screen; dropped while another change runs. Unless it is forced, the way to
    /// the main menu first offers to skip the prologue and to download the content that is missing.
    /// The name comes by value, since it may be the last scene's, which this overwrites.
    static void GoToSceneStatic(std::string sName, bool force = false);
    static void GoToScene(const std::string& sName) { GoToSceneStatic(sName); }
    static void GoToLastScene();
    static void ReloadScene();
    /// At once, with no loading screen and no questions.
    static void ForceGoToScene(const std::string& sName);
    static void QuitGame();
    /// Opens the game's page in the store.
    static void OpenStoreLink();
    /// Whether a change of scene is under way.
    static bool IsLoading() { return loading; }

    /// The title's start button.
    static void StartGame();
    static void PlayConversation(const std::string& id);
    static void PlayConversationNotWatched(const std::string& id);
    /// Opens a stage, after its opening conversation when that is new.
    static void LoadStage(const std::string& stageId);
    /// Takes a language's name in exact case; any other text is English. The scene opens again in it.
    static void SelectLanguage(const std::string& language);
    /// Shows the language window on the first launch only.
    static void InitLanguage(Ref<SceneObject> window);

    /// Fades the scene's music over to `clip`, and remembers the one that played.
    static void ChangeMusic(Ref<AudioClip> clip);
    static void PrevMusic();

    static void ShowMessage(const std::string& text);
    static void ReportBug();
    /// The saved games of Google Play Games.
    static void ShowUISave();
    static void ClickButton(Ref<Button> button);
    static void ToggleSceneObject(Ref<SceneObject> object);
    static void OpenLink(const std::string& url);
    static void SaveData();
    /// A slot in the container for each item that the player owns.
    static void ShowInventory(Ref<SceneObject> container);
    /// The grant of a bought muffin pack, when its purchase completes.
    static void BuyMuffin(int pack);
    /// The grant of a bought pass, when its purchase completes.
    static void BuyBP(int bpType);
    static void BuyMonthlyMuffins();
    /// The lodge's notice of what is still being built.
    static void OpenLodgeWIP();
    static void OpenCookingWindow();
    static constexpr int dailyMuffins = 5;
    /// Five muffins, once a game day.
    static void ClaimDailyMuffin();
    static void DebugInput(const std::string& key);
    static void ShowFPS();

    /// Gold, muffins and candy for testers only.
    static void PlusGold(int amount);
    static void PlusMuffin(int amount);
    static void PlusCandy(int amount);
    static void UnlockSkin(const std::string& id);
    static void UnlockWeapon(const std::string& id);

private:
    static Routine Loading(std::string sName);
    static void AskToSkipPrologue(const std::string& sName);

    void OnCreate() override { instance = this; }

    static inline bool loading = false;
    /// What played before the last change of music. Kept here, since the title plays music before the hub exists.
    static inline Ref<AudioClip> lastMusic;
};
