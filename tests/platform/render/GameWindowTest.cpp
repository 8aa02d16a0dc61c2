/*
 * Starts the real game program in environments without a display or without OpenGL, and checks its
 * exit status and what it wrote to its error stream.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/assets/AssetFiles.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

namespace {

TEST(GameWindow, WithoutADisplayOrOpenGlTheGameSaysSoAndExits) {
    const std::pair<const char*, const char*> cases[] = {
        {"-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_KMSDRM_DEVICE_INDEX=99",
         "No display"},
        {"SDL_VIDEODRIVER=dummy", "needs OpenGL ES 3.0"},
    };
    const TempFolder folder;
    for (const auto& [environment, message] : cases) {
        // A game that hangs is ended after 20 seconds; timeout then returns 124, which fails the
        // check for 1.
        const std::string command =
            fmt::format("env {0} timeout 20 '{1}/wildmarch' --data-dir '{2}' 2> '{2}/errors'", environment,
                        AssetFiles::ProgramFolder().string(), folder.Path().string());
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_THAT(Files::Read(folder / "errors"), testing::HasSubstr(message));
    }
}

}  // namespace
