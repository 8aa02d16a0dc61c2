#pragma once

#include <filesystem>
#include <string>

/// The addresses and ids of this build, from `assets/settings.json`.
struct AppSettings {
    /// Throws, naming the file, when a setting is missing, unknown or of the wrong kind.
    static void Load(const std::filesystem::path& assetsRoot);
    static AppSettings& Current();
    /// The application's version, such as "1.9.0".
    static std::string Version();

    std::string applicationId;
    std::string buildId;
    /// Turns on the tools that a player never sees.
    bool debugBuild = false;
    /// Where bug reports go.
    std::string supportAddress;
    /// The key sequence that opens the log console.
    std::string consoleKey;
    /// The game's name at the account backend.
    std::string titleId;
    /// What "local://" stands for; when empty, the game starts the service inside its own process.
    std::string serviceUrl;
    std::string sheetsUrl;
    std::string mainSpreadsheetId;
    std::string largeSpreadsheetId;
    /// Where the time comes from when the tables name no address.
    std::string timeUrl;
    std::string backendUrl;
    std::string contentUrl;
    /// The rewarded-video service's ids of this game on each platform.
    std::string videoAndroidGameId;
    std::string videoIosGameId;
};
