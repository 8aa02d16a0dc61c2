#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/storage/Database.h"
#include "service/Route.h"
#include "service/sheets/SheetStore.h"

class WebServer;

/// The game's online service. It answers over HTTP, on threads of its own, from its construction to its destruction.
class Service {
public:
    struct Options {
        /// The game's own sheets and pictures, and a database inside the data folder.
        static Options OfThisBuild();

        /// Where it keeps its database.
        std::filesystem::path dataFolder;
        /// Holds a folder of sheets for each spreadsheet.
        std::filesystem::path sheetsFolder;
        /// Holds the PNG files that it hands out.
        std::filesystem::path picturesFolder;
        /// Holds "catalog.json" and the folder "bundles" of the content that it offers beyond the install.
        std::filesystem::path contentFolder;
        std::string host = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        /// The ids of the players who may mail the others.
        std::vector<std::string> operators;
    };

    /// The ways in which it can be made to misbehave.
    enum class Fault {
        none,
        /// Cuts the connection.
        down,
        /// Answers with an error status.
        fail,
        /// Holds the answer back until the fault is changed.
        hang,
        /// Answers "OK", with a body and a date that mean nothing.
        rubbish,
        /// Answers as it would, but with the body cut short or some of its bytes changed, as a bad line garbles it.
        garbled
    };

    /// Throws when the port is taken.
    explicit Service(Options options);
    ~Service();

    /// Such as "http://127.0.0.1:40123".
    std::string Url() const;
    const Options& Settings() const { return options; }
    SheetStore& Sheets() { return sheets; }
    /// For handlers only, which make the tables that they need.
    Database& Data();

    /// Its clock runs with the device's until it is set, and from then on ignores changes of the device's date.
    DateTime UtcNow() const;
    void SetUtcNow(DateTime now);

    /// Makes every request whose path begins with `path` suffer `fault`, and the others none.
    void SetFault(Fault fault, std::string path = "/");
    /// Offers the content of another folder from now on.
    void SetContentFolder(std::filesystem::path folder);
    std::filesystem::path ContentFolder() const;
    /// Whether a request for this address would hang.
    bool Holds(const std::string& url) const;
    /// How many requests have come for the route with this path.
    int RequestCount(const std::string& path) const;

private:
    friend class WebServer;

    struct Reply {
        ServiceAnswer answer;
        std::string date;
    };

    /// No reply cuts the connection.
    std::optional<Reply> Serve(Route::Method method, const std::string& path, ServiceRequest request);
    Fault AwaitTurn(const Route* route, const std::string& path);
    ServiceAnswer Answer(const Route* route, const std::string& path, ServiceRequest request);
    void Garble(std::string& body);
    Fault FaultAt(const std::string& path) const { return path.starts_with(faultyPath) ? fault : Fault::none; }

    const Options options;
    SheetStore sheets;

    std::mutex handlerMutex;
    std::optional<Database> database;

    mutable std::mutex stateMutex;
    std::condition_variable faultChanged;
    Fault fault = Fault::none;
    std::string faultyPath;
    /// What the clock read when the device's monotonic one was at 0.
    std::optional<DateTime> clockOrigin;
    std::map<std::string_view, int> requestCounts;
    /// Picks the bytes that a garbled answer loses or changes; the same from run to run.
    uint64_t garbling = 0;
    std::filesystem::path contentFolder;

    std::unique_ptr<WebServer> server;
};
