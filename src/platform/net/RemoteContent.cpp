/*
 * Compares the service's catalogue with the data folder and downloads the bundles that are missing
 * or differ. Both public operations get the catalogue and pass it through `Missing`, which parses
 * it, picks bundles by label and leaves out those already installed. `GetDownloadSize` adds up the
 * sizes that remain, while `DownloadDependencies` starts the `Fetch` routine, which loads, checks
 * and stores one bundle at a time. That routine and the caller share a `Download`, through which
 * progress and the result are read.
 */
#include "platform/net/RemoteContent.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/scene/Component.h"
#include "platform/services/AppSettings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Secrets.h"

namespace RemoteContent {
namespace {

constexpr std::string_view catalogName = "content catalogue";
constexpr float pollSeconds = 0.1f;

std::string CatalogUrl() {
    return AppSettings::Current().contentUrl + "/catalog.json";
}

std::string BundleUrl(const Bundle& bundle) {
    return AppSettings::Current().contentUrl + "/bundles/" + bundle.name;
}

std::string StoredName(const Bundle& bundle) {
    return fmt::format("{}/{}", folderName, bundle.name);
}

// A name becomes part of a path. Refusing a leading dot rules out "..", and the letter test rules
// out slashes, so the path stays in the content folder.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return std::ranges::all_of(
        name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_'; });
}

Bundle ParseBundle(const Json& entry) {
    Bundle bundle{entry["name"].AsString(), {}, entry["size"].AsInt64(), entry["sha256"].AsString()};
    for (const Json& label : entry["labels"].Items()) bundle.labels.push_back(label.AsString());
    if (!IsPlainName(bundle.name)) {
        throw JsonError(fmt::format("{}: the bundle name \"{}\" is not a plain file name", catalogName, bundle.name));
    }
    // A negative size would lower the sum that `TotalSize` reports.
    if (bundle.size < 0) throw JsonError(fmt::format("{}: {} has a negative size", catalogName, bundle.name));
    return bundle;
}

// An empty list of labels matches nothing, and a bundle without labels is never chosen.
bool HasAnyLabel(const Bundle& bundle, const std::vector<std::string>& labels) {
    return std::ranges::any_of(
        bundle.labels, [&](const std::string& label) { return std::ranges::find(labels, label) != labels.end(); });
}

/// The bundles with the labels that the install lacks. Nothing when the service gives no catalogue.
std::vector<Bundle> Missing(const HttpResponse& response, const std::vector<std::string>& labels) {
    // A request that fails counts as nothing missing. A catalogue that arrives but is malformed
    // throws `JsonError` instead, which both callers turn into a failure.
    if (!response.Succeeded()) {
        Log::Info("No {} ({}), so the install as shipped is complete", catalogName, response.error);
        return {};
    }
    std::vector<Bundle> missing;
    for (Bundle& bundle : ParseCatalog(response.body)) {
        // The labels are compared first because `IsInstalled` reads and hashes the whole stored
        // file.
        if (HasAnyLabel(bundle, labels) && !IsInstalled(bundle)) missing.push_back(std::move(bundle));
    }
    return missing;
}

int64_t TotalSize(const std::vector<Bundle>& bundles) {
    int64_t total = 0;
    for (const Bundle& bundle : bundles) total += bundle.size;
    return total;
}

// The parameters are taken by value, so that the coroutine's frame keeps them alive across its
// waits.
Routine Fetch(std::shared_ptr<Download> download, Ref<Object> owner, std::vector<std::string> labels) {
    const auto fail = [&](std::string error) {
        Log::Warning("Remote content: {}", error);
        download->error = std::move(error);
        download->status = Status::failed;
        download->isDone = true;
    };
    const Http::Transfer catalog = Http::Get(owner, CatalogUrl());
    co_await Wait::Until([catalog] { return catalog->isDone; });
    std::vector<Bundle> bundles;
    try {
        bundles = Missing(catalog->response, labels);
    } catch (const JsonError& error) {
        co_return fail(error.what());
    }
    // With nothing missing the total is 0, the loop below is skipped and the download succeeds at
    // once.
    download->totalBytes = TotalSize(bundles);

    int64_t finished = 0;
    for (const Bundle& bundle : bundles) {
        // The timeout of 0 lets a large bundle take as long as it needs. No callback is given,
        // since the loop below watches the transfer.
        const Http::Transfer transfer = Http::Get(owner, BundleUrl(bundle), {}, 0);
        while (!transfer->isDone) {
            // Capped at the catalogue's size, so a longer answer cannot push progress past this
            // bundle's share: with 300 bytes finished and 250 received for a bundle of 200, it
            // shows 500.
            download->downloadedBytes = finished + std::min<int64_t>(transfer->receivedBytes, bundle.size);
            co_await Wait::RealSeconds(pollSeconds);
        }
        const HttpResponse& response = transfer->response;
        if (!response.Succeeded()) co_return fail(fmt::format("{}: {}", bundle.name, response.error));
        // The size is the cheap test and spares the hash when it differs. Nothing is written until
        // both agree.
        if (static_cast<int64_t>(response.body.size()) != bundle.size ||
            Secrets::Checksum(response.body) != bundle.sha256) {
            co_return fail(fmt::format("{} does not match its checksum", bundle.name));
        }
        try {
            // Bundles are stored as they arrive, so after a later failure the next attempt finds
            // these installed and fetches just the rest.
            DataFolder::Write(StoredName(bundle), response.body);
        } catch (const StorageError& error) {
            co_return fail(fmt::format("{} cannot be kept: {}", bundle.name, error.what()));
        }
        finished += bundle.size;
        download->downloadedBytes = finished;
    }
    download->status = Status::succeeded;
    download->isDone = true;
}

}  // namespace

std::vector<Bundle> ParseCatalog(std::string_view json) {
    const Json catalog = Json::Parse(json);
    std::vector<Bundle> bundles;
    for (const Json& entry : catalog["bundles"].Items()) bundles.push_back(ParseBundle(entry));
    return bundles;
}

bool IsInstalled(const Bundle& bundle) {
    const std::optional<std::string> bytes = DataFolder::Read(StoredName(bundle));
    return bytes && static_cast<int64_t>(bytes->size()) == bundle.size && Secrets::Checksum(*bytes) == bundle.sha256;
}

void GetDownloadSize(Ref<Object> owner, std::vector<std::string> labels, SizeCallback done) {
    // The callback runs in a later `Poll`, so it owns the labels and `done`. If the service cannot
    // be reached, it reports success with 0 bytes.
    Http::Get(owner, CatalogUrl(), [labels = std::move(labels), done = std::move(done)](const HttpResponse& response) {
        try {
            done(Status::succeeded, TotalSize(Missing(response, labels)));
        } catch (const JsonError& error) {
            Log::Warning("Remote content: {}", error.what());
            done(Status::failed, 0);
        }
    });
}

std::shared_ptr<const Download> DownloadDependencies(Component& owner, std::vector<std::string> labels) {
    auto download = std::make_shared<Download>();
    owner.StartRoutine(Fetch(download, Ref<Object>(owner), std::move(labels)));
    return download;
}

}  // namespace RemoteContent
