#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/PlayGames.h"

class Label;
class PlayfabLogin;
class PlayfabRegister;
class SaveDataSecure;

/// Signs the player in to the account backend, by the device, Google Play Games, Facebook or a username, and keeps the
/// save in step with its cloud copy. It lives for the whole run with the sign-in prompt and the username form, so that
/// the title, the main menu and the gacha reach it in every scene.
class GooglePlayController final : public Component {
public:
    using Callback = std::function<void(bool success)>;
    using FailCallback = std::function<void(bool nothingToLoad, const std::string& reason)>;
    using OnSavedGameOpened = std::function<void(const std::optional<PlayGames::SavedGame>& game)>;

    static void Describe(Type<GooglePlayController>& type);
    static void OnRun();

    /// Makes sure that the player is signed in, with the remembered method or through the prompt, then calls
    /// `callback`. A failed attempt leaves the prompt open and calls nothing; Cancel calls it with false.
    static void LoginPlayfab(Callback callback = {});
    void LoginGuest();
    void LoginGoogle();
    void LoginFacebook();
    /// With the remembered username and password.
    void LoginUsername();
    /// With what the username form holds.
    void LoginUsernameUI();
    void CancelLogin();
    void LoginGuestFail();
    /// Asks before a signed-in account replaces a save bound to another. True when the question took over the flow.
    bool CheckAccountChange();
    void ShowAchievements();
    void ShowPrompt();
    void HidePrompt();
    bool IsPromptShown() const;
    /// Signs out of the backend, Google Play Games and Facebook, where signed in.
    static void SignOutEverywhere();
    /// Also forgets whose data the username form signed in to.
    static void ForgetCredentials();
    /// Binds the record to the account signed in by a username and remembers that way in; with the username and
    /// password given, the next launch signs in with them.
    void RememberUsername(const std::string& id, const std::string& username, const std::string& password);

    /// Saves locally, then writes the cloud copy, unless a copy that must or should be loaded is found there.
    void SaveGame(bool autoSave);
    void SavePlayfab();
    void SaveConfirmation();
    /// The automatic cloud save of the main menu, and, forced, of a gacha pull.
    void AutoSaveCheck(bool force);
    /// Loads the cloud copy, else an older copy from Google Play Games.
    void LoadGame(bool autoLoad, FailCallback callbackFail);
    /// Remembers the label, when given, and fills it with the cloud copy's description.
    void CheckLastSaved(Ref<Label> label);
    static void ShowSelectUI();

    static inline Ref<GooglePlayController> instance;
    /// The backend id of this run's last successful sign-in.
    static inline std::string playfabId;
    /// After a successful device, Google or Facebook sign-in.
    static inline Event<> onLoggedIn;
    static inline Callback callbackLogin;
    static inline std::function<void()> onLoginCancel;
    /// "cancelled" once the player cancelled the prompt.
    static inline std::string errorLoginMessage;
    static inline const std::string saveName = "saveJson";
    static inline std::string saveDesc;
    /// Real seconds since the launch at which the last automatic cloud save began.
    static inline double lastSaveTime = -99999;

    Ref<PlayfabRegister> playfabRegister;

private:
    static constexpr float loginTimeLimit = 20;
    static constexpr double autoSaveInterval = 300;
    static constexpr double morePlayTimeToAsk = 300;

    void OnCreate() override;
    void OnStart() override;

    void OnSignedIn(const std::string& id, const std::string& method, bool raiseLoggedIn);
    void StartTimeOut(bool reportFailure);
    /// Whether a Google or Facebook attempt is waiting.
    bool IsWaiting() const { return loginTimeOut.IsRunning(); }
    void StopTimeOut();
    void LoginFacebookBackend();
    void OnUsernameLogin(const std::string& id);
    void OnUsernameError(const std::string& report);
    static void RunCallbackLogin(bool success);
    static void CompleteLogin(Callback combined, bool success);

    void OnCloudRead(bool autoSave, bool success, std::shared_ptr<SaveDataSecure> cloud);
    void ForceLoad(std::shared_ptr<SaveDataSecure> cloud);
    void OnCloudLoaded(FailCallback callbackFail, bool success, std::shared_ptr<SaveDataSecure> cloud);
    void LoadFromGoogle(FailCallback callbackFail);
    /// Signs in to the backend first; nothing is handed over when either fails.
    void OpenSavedGame(const std::string& filename, OnSavedGameOpened onSavedGameOpened);
    void LoadGameData(const PlayGames::SavedGame& game);
    /// Nothing when the read failed.
    void OnSavedGameDataRead(const std::optional<std::string>& bytes);
    bool IsSaveLabelShown() const;
    /// "Load Complete", then the main menu.
    static void ShowLoadComplete(const std::string& message = "Load Complete");

    Ref<Label> saveDescText;
    Ref<SceneObject> loginPrompt;
    Ref<PlayfabLogin> playfabLogin;
    Callback callbackLoadGoogle;
    RoutineHandle loginTimeOut;
    /// Counts the attempts, so that a late answer knows that its time ran out.
    int loginAttempt = 0;
};
