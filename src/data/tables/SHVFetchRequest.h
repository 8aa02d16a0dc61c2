#pragma once

#include <functional>
#include <span>
#include <string>

#include "data/tables/SHVSheetDesc.h"
#include "platform/core/Ref.h"

/// A request to the sheet service for some sheets of one spreadsheet.
class SHVFetchRequest {
public:
    using Callback = std::function<void(bool success, const std::string& answer)>;

    SHVFetchRequest(std::string serverUrl, const std::string& spreadsheetId, std::span<const SHVSheetDesc> sheets);

    const std::string& Url() const { return url; }
    /// With a `caller` the answer comes in a later frame, if the caller still lives; without one this waits for it.
    /// A failure is logged. False, with no callback, when the caller is destroyed already.
    bool Fetch(Ref<Object> caller, Callback onCompleted) const;

private:
    std::string url;
};
