/*
 * Sends a named cloud script call to the backend and logs whatever comes back. The caller gets no
 * result, so a reply or a failure can be followed in the log alone.
 */
#include "data/accounts/PlayfabCloudScript.h"

#include "app/log/MyLog.h"
#include "platform/services/backend/Backend.h"

namespace {

void Run(const std::string& function, Json parameter) {
    Backend::ExecuteCloudScript(
        function, std::move(parameter),
        [](const Json& result) {
            MyLog::Log(result.Dump());
            // A null messageValue is logged as an empty line.
            MyLog::Log(result["messageValue"].IsNull() ? std::string() : result["messageValue"].Text());
        },
        [](const BackendError& error) { MyLog::Log(error.Report()); });
}

}  // namespace

void PlayfabCloudScript::StartCloudHelloWorld() {
    Run("helloWorld", Json::Object({{"inputValue", "YOUR NAME"}}));
}

void PlayfabCloudScript::StartSendMail(const std::string& text) {
    Run("sendMailToPlayers", Json(text));
}
