/*
 * Loads settings.json into one shared AppSettings. Read checks the parsed members against a table
 * of names and copies them over, and Current gives access to the result. Reading is strict: a
 * member of the wrong type or with an unknown name raises a JsonError.
 */
#include "platform/services/AppSettings.h"

#include <fmt/format.h>

#include "platform/core/Json.h"
#include "platform/storage/Files.h"

namespace {

// A new text setting needs its field and a row here, and the file must then contain it.
constexpr std::pair<std::string_view, std::string AppSettings::*> texts[] = {
    {"applicationId", &AppSettings::applicationId},
    {"buildId", &AppSettings::buildId},
    {"supportAddress", &AppSettings::supportAddress},
    {"consoleKey", &AppSettings::consoleKey},
    {"titleId", &AppSettings::titleId},
    {"serviceUrl", &AppSettings::serviceUrl},
    {"sheetsUrl", &AppSettings::sheetsUrl},
    {"mainSpreadsheetId", &AppSettings::mainSpreadsheetId},
    {"largeSpreadsheetId", &AppSettings::largeSpreadsheetId},
    {"timeUrl", &AppSettings::timeUrl},
    {"backendUrl", &AppSettings::backendUrl},
    {"contentUrl", &AppSettings::contentUrl},
    {"videoAndroidGameId", &AppSettings::videoAndroidGameId},
    {"videoIosGameId", &AppSettings::videoIosGameId},
};

// Takes its own copy, because it removes what it has read; whatever is left over is unknown.
AppSettings Read(Json unread) {
    AppSettings settings;
    for (const auto& [name, member] : texts) {
        if (!unread[name].IsString()) throw JsonError(fmt::format("\"{}\" must be a string", name));
        settings.*member = unread[name].AsString();
        unread.Remove(name);
    }
    if (!unread["debugBuild"].IsBool()) throw JsonError("\"debugBuild\" must be true or false");
    settings.debugBuild = unread["debugBuild"].AsBool();
    unread.Remove("debugBuild");
    if (!unread.Members().empty()) throw JsonError(fmt::format("unknown setting \"{}\"", unread.Members()[0].name));
    return settings;
}

}  // namespace

void AppSettings::Load(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path file = assetsRoot / "settings.json";
    try {
        // Read returns before the assignment, so a rejected file leaves the current settings as
        // they were.
        Current() = Read(Json::Parse(Files::ReadText(file)));
    } catch (const JsonError& error) {
        // Adds the file's path to the message.
        throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

AppSettings& AppSettings::Current() {
    static AppSettings settings;
    return settings;
}

std::string AppSettings::Version() {
    return WILDMARCH_VERSION;
}
