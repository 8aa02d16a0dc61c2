/*
 * Loads the XML assets one by one, then searches their joined text for a use of each fragment.
 */
#include "platform/assets/AssetFiles.h"
#include "platform/assets/XmlNode.h"
#include "platform/storage/Files.h"
#include "support/Game.h"

using Content = BareGameTest;

TEST_F(Content, EveryAssetFileLoads) {
    for (const std::string& path : AssetFiles::List(".", ".xml")) {
        try {
            if (path.starts_with("scenes/")) {
                Assets::BuildScene(path.substr(path.find('/') + 1)).DestroyNow();
            } else if (path != "layers" && AssetFiles::FindXml(path)->name != "Fragment") {
                EXPECT_TRUE(Assets::FindAny(path)) << path;
            }
        } catch (const std::exception& error) {
            // Catching inside the loop reports a broken file and goes on to the next.
            ADD_FAILURE() << error.what();
        }
    }
}

// A fragment is checked only where it is included.
TEST_F(Content, EveryFragmentIsIncluded) {
    const std::vector<std::string> paths = AssetFiles::List(".", ".xml");
    std::string everything;
    for (const std::string& path : paths) everything += Files::Read(*AssetFiles::Locate(path + ".xml"));
    for (const std::string& path : paths) {
        if (AssetFiles::FindXml(path)->name != "Fragment") continue;
        // A theme fragment may also be used as a tag named by the last part of its path:
        // "templates/theme/Foo" counts as used where "<Foo " occurs. The trailing space keeps
        // "<Foobar" from matching.
        const bool asElement = Text::Contains(everything, "<" + path.substr(path.rfind('/') + 1) + " ");
        EXPECT_TRUE(Text::Contains(everything, "\"" + path + "\"") ||
                    (path.starts_with("templates/theme/") && asElement))
            << path;
    }
}
