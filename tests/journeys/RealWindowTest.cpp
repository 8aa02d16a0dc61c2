/*
 * Runs a copy of the real program on a virtual X server, clicks in it with xdotool and reads the
 * result from the file in which the server keeps its screen. A small scene turns one pixel from
 * red to green on a click, which covers window, input and drawing together. The server must be up
 * before the display number can be read, and the red must show before the click is sent. Locals
 * are destroyed in reverse order, so the game stops before the server, and the folder goes last.
 */
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <sys/wait.h>

#include "platform/assets/AssetFiles.h"
#include "platform/storage/Files.h"
#include "support/Game.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr unsigned buttonColor = 0xff0000;
constexpr unsigned answerColor = 0x00ff00;

// The button covers 400 by 200 from the top-left corner, so (200, 100) is its centre. The answer
// stretches over it, so the same pixel shows both colours; they must match the two constants
// above.
constexpr std::string_view scene = R"xml(<Scene>
  <Canvas name="Canvas">
    <Image name="Button" anchor="top-left" size="400 200" color="#ff0000">
      <Button onClick="#Answer:SetActive(true)" />
      <Image name="Answer" anchor="stretch" color="#00ff00" active="false" />
    </Image>
  </Canvas>
</Scene>)xml";

/// A program that runs beside the test and does not outlive it.
class Process {
public:
    explicit Process(const std::string& command) : id(fork()) {
        if (id < 0) throw std::runtime_error("Cannot start " + command);
        // The shell's exec replaces the shell with the command, so the signal from Stop reaches
        // the program itself. If execl fails, _exit ends the child without running the exit
        // handlers it inherited from the test.
        if (id == 0) _exit(execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr));
    }
    // A copy would hold the same process id and stop it a second time.
    Process(const Process&) = delete;
    ~Process() { Stop(); }

    /// Asks it to end, and returns its wait status.
    int Stop() {
        // The id becomes 0 once the process is waited for, so the destructor does nothing after an
        // explicit Stop and the status is kept.
        if (id > 0 && kill(id, SIGTERM) == 0) waitpid(std::exchange(id, 0), &status, 0);
        return status;
    }

private:
    pid_t id;
    int status = -1;
};

// Tries the condition before looking at the clock, so it runs at least once, then every 50 ms
// until 30 seconds have passed.
bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

/// A pixel of the X window dump in which the server keeps its screen.
unsigned PixelOf(const fs::path& dumpFile, size_t x, size_t y) {
    // These are positions in the header's row of 32-bit fields, not bytes: field 19 starts at byte
    // 76. Header fields are big-endian, hence ntohl, while the pixel is read in the machine's own
    // order.
    constexpr size_t headerSize = 0, bytesPerLine = 12, colorCount = 19, bytesPerColor = 12;
    const std::string dump = Files::Read(dumpFile);
    const auto word = [&](size_t offset) {
        uint32_t value = 0;
        dump.copy(reinterpret_cast<char*>(&value), sizeof value, offset);
        return value;
    };
    const auto field = [&](size_t index) { return ntohl(word(index * 4)); };
    // Pixels follow the header and the colour table. With 5120 bytes a line, (200, 100) lies 100 *
    // 5120 + 200 * 4 = 512800 bytes into them. The mask drops the unused top byte.
    return word(field(headerSize) + field(colorCount) * bytesPerColor + y * field(bytesPerLine) + x * 4) & 0xffffff;
}

/// Copies the program and its assets, with a first scene of the test's own.
void InstallGame(const fs::path& folder) {
    fs::copy_file(AssetFiles::ProgramFolder() / "wildmarch", folder / "wildmarch");
    fs::copy(fs::canonical(AssetFiles::SourceFolder()), folder / "asset-sources", fs::copy_options::recursive);
    for (const fs::path& entry : fs::directory_iterator(AssetFiles::ProgramFolder())) {
        // Whatever was copied above already exists and is skipped; the rest is only linked. The
        // assets must be a real copy, because the scene written next would otherwise replace the
        // source's own.
        if (!fs::exists(folder / entry.filename())) fs::create_symlink(entry, folder / entry.filename());
    }
    Files::Write(folder / "asset-sources/scenes/Splash.xml", scene);
}

TEST(PlatformJourney, TheProgramOpensAWindowAndAnswersAClick) {
    const TempFolder folder;
    InstallGame(folder.Path());
    const std::string root = folder.Path();
    Process server(fmt::format("Xvfb -displayfd 1 -screen 0 1280x720x24 -fbdir '{0}' > '{0}/display'", root));
    const auto display = [&] { return fs::exists(folder / "display") ? Files::Read(folder / "display") : ""; };
    // The server writes the number of the display it chose, and the newline shows that the number
    // is complete.
    ASSERT_TRUE(Eventually([&] { return display().ends_with('\n'); }));
    const std::string onDisplay = fmt::format("env DISPLAY=:{} SDL_VIDEODRIVER=x11", Text::Trim(display()));
    const auto shows = [&](unsigned color) {
        return Eventually([&] { return PixelOf(folder / "Xvfb_screen0", 200, 100) == color; });
    };

    Process game(fmt::format("{0} ALSOFT_DRIVERS=null '{1}/wildmarch' --data-dir '{1}/data'", onDisplay, root));
    ASSERT_TRUE(shows(buttonColor));
    ASSERT_EQ(std::system((onDisplay + " xdotool mousemove 200 100 sleep 0.2 click 1").c_str()), 0);
    EXPECT_TRUE(shows(answerColor));
    // A wait status of 0 means the program handled the signal and exited with code 0; being killed
    // by SIGTERM would give 15.
    EXPECT_EQ(game.Stop(), 0);
}

}  // namespace
