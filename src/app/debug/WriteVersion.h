#pragma once

#include <string>

#include "platform/scene/Component.h"

class Label;

/// The version label of the title screens, which no other scene shows.
class WriteVersion final : public Component {
public:
    static void Describe(Type<WriteVersion>& type);

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& scene);

    Ref<Label> versionText;
    /// The build's own id, from the build settings unless set.
    std::string buildID;
};
