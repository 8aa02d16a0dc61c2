#include "platform/storage/Files.h"
#include "service/Service.h"

namespace {

ServiceAnswer GetPicture(Service& service, const ServiceRequest& request) {
    try {
        if (request.subPath.ends_with(".png")) {
            const auto file = Files::Below(service.Settings().picturesFolder, request.subPath);
            return {ServiceAnswer::ok, "image/png", Files::Read(file)};
        }
    } catch (const StorageError&) {
        // A name that leads out of the folder is answered like one that leads nowhere.
    }
    return ServiceAnswer::Error(ServiceAnswer::notFound, "No such picture");
}

const Route pictureRoute(Route::Method::get, "/pictures/", GetPicture);

}  // namespace
