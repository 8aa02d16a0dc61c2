#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

class Component;
class Object;

/// Content that the service offers beyond what the install holds, in bundles named by a catalogue at the content
/// address. A bundle is kept in the data folder once its size and checksum match the catalogue's. The install as
/// shipped lacks nothing, so without an answer from the service there is nothing to download.
namespace RemoteContent {

/// The outcome of an operation.
enum class Status { none, succeeded, failed };

struct Bundle {
    /// A plain file name, which stays inside the content folder.
    std::string name;
    std::vector<std::string> labels;
    int64_t size = 0;
    /// SHA-256, in hexadecimal.
    std::string sha256;
};

/// How a download is doing.
struct Download {
    bool isDone = false;
    Status status = Status::none;
    int64_t downloadedBytes = 0;
    int64_t totalBytes = 0;
    /// What went wrong, for the log.
    std::string error;

    float PercentComplete() const {
        return totalBytes > 0 ? static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes) : 1;
    }
};

using SizeCallback = std::function<void(Status status, int64_t bytes)>;

/// The folder of the data folder that holds the downloaded bundles.
constexpr std::string_view folderName = "Remote Content";

/// Reads a catalogue: {"bundles": [{"name", "labels", "size", "sha256"}]}. Throws `JsonError` naming what is wrong,
/// a name that would leave the folder included.
std::vector<Bundle> ParseCatalog(std::string_view json);
/// Whether the install holds this very bundle.
bool IsInstalled(const Bundle& bundle);

/// Sums the sizes of the bundles with any of the labels that the install lacks. A damaged catalogue fails.
void GetDownloadSize(Ref<Object> owner, std::vector<std::string> labels, SizeCallback done);
/// Fetches those bundles one after another, on a routine of `owner`; the result follows it.
std::shared_ptr<const Download> DownloadDependencies(Component& owner, std::vector<std::string> labels);

}  // namespace RemoteContent
