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

using Operation = void (*)(const std::function<void()>& ended);

/// Each operation of the backend that reads an answer, with callbacks that note its end.
const Operation operations[] = {
    [](const auto& ended) {
        Backend::LoginWithDevice(
            {"a device that fuzzes", "model", "system", true}, [ended](auto&) { ended(); },
            [ended](auto&) { ended(); });
    },
    [](const auto& ended) { Backend::GetAccountInfo([ended](auto&) { ended(); }, [ended](auto&) { ended(); }); },
    [](const auto& ended) { Backend::UnlinkGoogle([ended] { ended(); }, [ended](auto&) { ended(); }); },
    [](const auto& ended) { Backend::GetUserData([ended](auto&) { ended(); }, [ended](auto&) { ended(); }); },
    [](const auto& ended) {
        Backend::GetUserReadOnlyData({"Mail"}, [ended](auto&) { ended(); }, [ended](auto&) { ended(); });
    },
    [](const auto& ended) { Backend::GetEntityToken([ended](auto&) { ended(); }, [ended](auto&) { ended(); }); },
    [](const auto& ended) {
        Backend::GetObjects(
            {"entity", "title_player_account"}, [ended](auto&) { ended(); }, [ended](auto&) { ended(); });
    },
    [](const auto& ended) {
        Backend::SetObject(
            {"entity", "title_player_account"}, "save", Json::Object(), [ended](auto&) { ended(); },
            [ended](auto&) { ended(); });
    },
    [](const auto& ended) {
        Backend::ExecuteCloudScript("mail", Json::Object(), [ended](auto&) { ended(); }, [ended](auto&) { ended(); });
    },
};

// What the account backend answers. The first byte chooses the operation, and whether the answer has an error status
// as a refusal does; the rest is the answer's body. Every operation ends in exactly one of its callbacks.
void TakeBackendAnswer(std::string_view bytes) {
    if (bytes.empty()) return;
    const auto choice = static_cast<unsigned char>(bytes[0]);
    const size_t count = std::size(operations);
    {
        const std::scoped_lock lock(answerMutex);
        answer = {(choice / count) % 2 ? ServiceAnswer::badRequest : ServiceAnswer::ok, "application/json",
                  std::string(bytes.substr(1))};
    }
    const std::string usualBackend = AppSettings::Current().backendUrl;
    const std::string usualService = Http::Resolve("local://");
    Http::SetServiceUrl(AnsweringService().Url());
    AppSettings::Current().backendUrl = "local://fuzz/backend";

    int ends = 0;
    operations[choice % count]([&ends] { ++ends; });
    for (int settle = 0; settle < mostSettles && ends == 0; ++settle) {
        Http::Settle(10);
        Http::Poll();
    }

    AppSettings::Current().backendUrl = usualBackend;
    Http::SetServiceUrl(usualService == "local://" ? "" : usualService);
    Backend::ForgetAllCredentials();
    if (ends != 1) throw FuzzFault(fmt::format("An operation of the backend ended {} times", ends));
}

const bool added = FuzzTargets::Add({"backend-answer", TakeBackendAnswer});

}  // namespace
