#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Shows the studio's mark, asks for a language on the first launch, and then goes on to the title.
class SplashScreen final : public Component {
public:
    static void Describe(Type<SplashScreen>& type);

private:
    void OnStart() override;
    Routine Leave();

    Ref<SceneObject> languageWindow;
    std::string nextScene = "Start";
    float seconds = 2;
};
