/*
 * Writes the version and build id into a label once, then shows or hides the whole object each
 * time a scene loads.
 */
#include "app/debug/WriteVersion.h"

#include <fmt/format.h>

#include "platform/scene/Scenes.h"
#include "platform/services/AppSettings.h"
#include "platform/ui/Label.h"

void WriteVersion::Describe(Type<WriteVersion>& type) {
    type.Field("versionText", &WriteVersion::versionText);
    type.Field("buildID", &WriteVersion::buildID);
}
REGISTER_TYPE(WriteVersion);

void WriteVersion::OnCreate() {
    if (!versionText) versionText = GetComponent<Label>();
    if (buildID.empty()) buildID = AppSettings::Current().buildId;
    versionText->SetText(fmt::format("v{}({})", AppSettings::Version(), buildID));
    Scenes::onLoaded.Subscribe(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void WriteVersion::OnSceneLoaded(const std::string& scene) {
    // The names must match exactly: "Start" and "Splash" show the object, and a renamed scene
    // would hide it.
    Self().SetActive(scene == "Start" || scene == "Splash");
}
