#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The machine that the game runs on, and the game as that machine knows it.
namespace Device {

/// Names this install for as long as its data folder lasts, whatever happens to the stored settings.
std::string Id();
std::string Model();
std::string Name();
/// "Desktop" or "Handheld".
std::string Type();
std::string OperatingSystem();
int MemoryMegabytes();

std::string AppVersion();
std::string AppIdentifier();
bool IsDebugBuild();

/// An id that nobody else has, such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewUniqueId();
/// Makes the ids from now on the same in every run with this seed.
void SeedUniqueIds(int64_t seed);

/// Hands an http, https, mailto or market address to the program that the player has for it. False when it is none of
/// these or could not be opened.
bool OpenUrl(const std::string& url);
/// Sends the addresses to `opener` instead of the operating system; an empty one undoes that.
void UseUrlOpener(std::function<bool(const std::string& url)> opener);

}  // namespace Device
