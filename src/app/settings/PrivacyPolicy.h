#pragma once

#include "platform/scene/Component.h"

/// The privacy notice, which stays away once the player has accepted it.
class PrivacyPolicy final : public Component {
public:
    static void Describe(Type<PrivacyPolicy>& type);

    /// Remembers the acceptance; the accept button hides the notice itself.
    void Close();

    static constexpr std::string_view acceptedKey = "Privacy Policy";

private:
    void OnStart() override;
};
