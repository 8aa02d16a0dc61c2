#include <mutex>

#include "fuzz/FuzzTarget.h"
#include "platform/net/Http.h"
#include "platform/services/AppSettings.h"
#include "platform/services/backend/Backend.h"
#include "service/Route.h"
#include "service/Service.h"

namespace {

constexpr int mostSettles = 100;

std::mutex answerMutex;
ServiceAnswer answer;

/// Answers every operation of the backend with the present input.
const Route answering(Route::Method::post, "/fuzz/backend/", [](Service&, const ServiceRequest&) {
    const std::scoped_lock lock(answerMutex);
    return answer;
});

Service& AnsweringService() {
    static Service service(Service::Options::OfThisBuild());
    return service;
}

/// A first byte that is odd makes the answer an error status, as a backend that refuses gives one.
void Answer(std::string_view bytes) {
    const std::scoped_lock lock(answerMutex);
    const bool refuses = !bytes.empty() && (bytes[0] & 1);
    answer = {refuses ? ServiceAnswer::badRequest : ServiceAnswer::ok, "application/json",
              std::string(bytes.substr(std::min<size_t>(1, bytes.size())))};
}

// What the account backend answers, for every operation: each ends in exactly one of its callbacks, whatever comes.
void TakeBackendAnswer(std::string_view bytes) {
    Answer(bytes);
    const std::string usualBackend = AppSettings::Current().backendUrl;
    const std::string usualService = Http::Resolve("local://");
    Http::SetServiceUrl(AnsweringService().Url());
    AppSettings::Current().backendUrl = "local://fuzz/backend";

    int pending = 0;
    int ends = 0;
    const auto expect = [&] {
        ++pending;
        return [&](const auto&...) { ++ends; };
    };
    Backend::LoginWithDevice({"a device that fuzzes", "model", "system", true}, expect(), expect());
    Backend::GetAccountInfo(expect(), expect());
    Backend::UnlinkGoogle(expect(), expect());
    Backend::GetUserData(expect(), expect());
    Backend::GetUserReadOnlyData({"Mail"}, expect(), expect());
    Backend::GetEntityToken(expect(), expect());
    Backend::GetObjects({"entity", "title_player_account"}, expect(), expect());
    Backend::SetObject({"entity", "title_player_account"}, "save", Json::Object(), expect(), expect());
    Backend::ExecuteCloudScript("mail", Json::Object(), expect(), expect());
    // Each operation counted twice, for its two callbacks.
    for (int settle = 0; settle < mostSettles && ends < pending / 2; ++settle) {
        Http::Settle(10);
        Http::Poll();
    }

    AppSettings::Current().backendUrl = usualBackend;
    Http::SetServiceUrl(usualService == "local://" ? "" : usualService);
    Backend::ForgetAllCredentials();
    if (ends != pending / 2) throw FuzzFault(fmt::format("{} operations ended {} times", pending / 2, ends));
}

const bool added = FuzzTargets::Add({"backend-answer", TakeBackendAnswer});

}  // namespace
