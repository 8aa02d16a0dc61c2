#pragma once

#include "platform/scene/Component.h"

class Button;
class InputField;
class Label;
class PlayfabRegister;

/// The account panel: whether the player is signed in, her backend id, which ways into the account are linked; it
/// links and unlinks Google and Facebook, adds a username and signs out.
class AccountLinking final : public Component {
public:
    static void Describe(Type<AccountLinking>& type);

    /// Redraws from the backend's account information.
    void Refresh();
    void SignOut();
    /// Opens the register form.
    void LinkUsername();
    void LinkFacebook(bool toLink);
    void LinkGoogle(bool toLink);

private:
    static constexpr int triesAfterError = 3;
    static constexpr float secondsBetweenTries = 2;

    void OnStart() override;
    void OnEnable() override;
    void ShowLinked(Label& label, const std::optional<std::string>& name) const;
    void SetLinkButton(Button& button, bool linked, bool unlinkable, const std::string& question,
                       void (AccountLinking::*link)(bool));
    void LinkFacebookStep();
    void OnRegistered(const std::string& playerId);

    Ref<InputField> idText;
    Ref<InputField> idText2;
    Ref<Label> facebookIdText;
    Ref<Label> googleIdText;
    Ref<Label> usernameText;
    Ref<SceneObject> loggedInPanel;
    Ref<Button> loginButton;
    Ref<Button> linkGoogleButton;
    Ref<Button> linkFacebookButton;
    Ref<Button> linkUsernameButton;
    Ref<PlayfabRegister> playfabRegister;
    /// Tries left after an error of the account information.
    int retries = triesAfterError;
    bool started = false;
};
