#include "platform/storage/Files.h"
#include "service/Service.h"

namespace {

constexpr std::string_view catalogName = "catalog.json";

/// The catalogue of the content beyond the install, and its bundles. Names that lead out of the folder are answered as
/// ones that lead nowhere.
ServiceAnswer GetContent(Service& service, const ServiceRequest& request) {
    const std::filesystem::path folder = service.ContentFolder();
    try {
        if (request.subPath == catalogName)
            return {ServiceAnswer::ok, "application/json", Files::Read(folder / catalogName)};
        constexpr std::string_view bundles = "bundles/";
        if (request.subPath.starts_with(bundles)) {
            const auto file =
                Files::Below(folder / "bundles", std::string_view(request.subPath).substr(bundles.size()));
            return {ServiceAnswer::ok, "application/octet-stream", Files::Read(file)};
        }
    } catch (const StorageError&) {
    }
    return ServiceAnswer::Error(ServiceAnswer::notFound, "No such content");
}

const Route contentRoute(Route::Method::get, "/content/", GetContent);

}  // namespace
