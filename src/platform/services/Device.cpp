/*
 * Answers questions about the machine, the install and the build, mostly by asking the system or
 * the settings afresh at each call. The install's own id is different: it is made once and then
 * read back from the data folder. Two pieces of state change the behaviour for the rest of the
 * run, the generator for repeatable ids and the replacement for opening addresses, and both start
 * out empty.
 */
#include "platform/services/Device.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include <SDL_cpuinfo.h>
#include <SDL_misc.h>
#include <sys/utsname.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/AppSettings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Secrets.h"

namespace {

constexpr std::string_view idFile = "device-id";
constexpr size_t idBytes = 16;

std::optional<Random> seededIds;
std::function<bool(const std::string&)> urlOpener;

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

namespace Device {

std::string Id() {
    std::string id = DataFolder::ReadText(idFile).value_or("");
    // An empty file counts like a missing one, and either way the new id is written at once for
    // later calls to find.
    if (id.empty()) {
        id = Secrets::ToHex(Secrets::RandomBytes(idBytes));
        DataFolder::Write(idFile, id);
    }
    return id;
}

std::string Model() {
    std::string product;
    // Without this Linux file the name stays empty, and the machine type stands in, as in "PC
    // (x86_64)".
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), product);
    return product.empty() ? fmt::format("PC ({})", System().machine) : product;
}

std::string Name() {
    return System().nodename;
}

std::string Type() {
    return "Desktop";
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string AppVersion() {
    return AppSettings::Version();
}

std::string AppIdentifier() {
    return AppSettings::Current().applicationId;
}

bool IsDebugBuild() {
    return AppSettings::Current().debugBuild;
}

std::string NewUniqueId() {
    std::string bytes = Secrets::RandomBytes(idBytes);
    // The random bytes still set the length here, and each is then overwritten with the low bits
    // of one draw.
    if (seededIds) std::ranges::generate(bytes, [] { return static_cast<char>(seededIds->NextBits()); });
    std::string id = Secrets::ToHex(bytes);
    // Each position counts the dashes already put in, so the order matters: 32 digits become
    // groups of 8, 4, 4, 4 and 12.
    for (const size_t dash : {8, 13, 18, 23}) id.insert(dash, "-");
    return id;
}

void SeedUniqueIds(int64_t seed) {
    seededIds.emplace(seed);
}

bool OpenUrl(const std::string& url) {
    // Addresses also come from the tables, which must not be able to start a program or open a file.
    constexpr std::string_view schemes[] = {"http://", "https://", "mailto:", "market://"};
    const bool allowed = std::ranges::any_of(schemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
    // A refused address reaches neither opener. SDL reports success as 0.
    const bool opened = allowed && (urlOpener ? urlOpener(url) : SDL_OpenURL(url.c_str()) == 0);
    if (!opened) Log::Warning("Cannot open {:.80}", url);
    return opened;
}

void UseUrlOpener(std::function<bool(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

}  // namespace Device
