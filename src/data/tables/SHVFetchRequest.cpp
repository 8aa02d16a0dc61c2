/*
 * Builds the address that asks the service for a list of sheets, and sends it either tied to a
 * caller or blocking. Both ways end in `Complete`, which turns the response into a success flag
 * and a text for the callback.
 */
#include "data/tables/SHVFetchRequest.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"

namespace {

void Complete(std::string_view requestName, const HttpResponse& response,
              const SHVFetchRequest::Callback& onCompleted) {
    if (response.Succeeded()) return onCompleted(true, response.body);
    Log::Error("[{}] FetchSheet : Server returned '{}'", requestName, response.error);
    // The callback gets an empty JSON object in place of the body, so the text parses even after a
    // failure.
    onCompleted(false, "{}");
}

}  // namespace

SHVFetchRequest::SHVFetchRequest(std::string serverUrl, const std::string& spreadsheetId,
                                 std::span<const SHVSheetDesc> sheets) {
    if (!serverUrl.ends_with('/')) serverUrl += '/';
    std::vector<std::string> entries;
    for (const SHVSheetDesc& sheet : sheets) {
        // Each sheet is asked for as name:dimension. The pairs are joined by commas and then
        // escaped as one, since names such as "Formula Data" contain spaces.
        entries.push_back(fmt::format("{}:{}", sheet.sheetName, EnumName(sheet.majorDimension)));
    }
    url = fmt::format("{}getSheets?spreadsheetId={}&requestData={}", serverUrl, spreadsheetId,
                      Http::Escape(Text::Join(entries, ",")));
}

bool SHVFetchRequest::Fetch(Ref<Object> caller, Callback onCompleted) const {
    // Checked before the split below: a destroyed caller ends the request, while having no caller
    // means to wait.
    if (caller.WasDestroyed()) {
        Log::Error("[SHVFetchRequestAsync] FetchSheet : The caller is destroyed");
        return false;
    }
    if (caller) {
        Http::Get(caller, url, [onCompleted](const HttpResponse& response) {
            Complete("SHVFetchRequestAsync", response, onCompleted);
        });
    } else {
        Log::Info("[SHVFetchRequestSync] FetchSheet : '{}' ...", url);
        Complete("SHVFetchRequestSync", Http::SendAndWait({url}), onCompleted);
    }
    return true;
}
