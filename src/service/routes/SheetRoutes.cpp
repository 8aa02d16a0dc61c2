/*
 * Serves sheets as JSON, either several at once with a direction for each or a single one by name.
 * Both handlers get their rows from service.Sheets(), so changes made there at run time show up in
 * the answers.
 */
#include "platform/core/EnumNames.h"
#include "platform/core/Text.h"
#include "service/Service.h"

namespace {

/// Answers "requestData=Name:Rows,Other:Columns" with an object of those sheets that exist.
ServiceAnswer GetSheets(Service& service, const ServiceRequest& request) {
    const std::string spreadsheet = request.Query("spreadsheetId");
    if (!service.Sheets().HasSpreadsheet(spreadsheet)) {
        return ServiceAnswer::Error(ServiceAnswer::notFound, "No such spreadsheet");
    }
    Json sheets = Json::Object();
    for (const std::string& entry : Text::SplitList(request.Query("requestData"))) {
        // The last colon counts, so "A:B:Rows" asks for the sheet "A:B" by rows.
        const size_t colon = entry.rfind(':');
        // Without a colon, npos + 1 wraps to 0 and the whole entry is parsed, which does not
        // throw; the test below then refuses the request, including its well-formed entries.
        const auto dimension = ParseEnum<Spreadsheet::Dimension>(entry.substr(colon + 1));
        if (colon == entry.npos || !dimension) {
            return ServiceAnswer::Error(ServiceAnswer::badRequest, "A sheet is asked for as Name:Rows or Name:Columns");
        }
        const std::string name = entry.substr(0, colon);
        if (auto rows = service.Sheets().Find(spreadsheet, name, *dimension)) sheets.Set(name, std::move(*rows));
    }
    return ServiceAnswer::Of(sheets);
}

ServiceAnswer GetSheet(Service& service, const ServiceRequest& request) {
    const std::string name = request.Query("sheetName");
    auto rows = service.Sheets().Find(request.Query("spreadsheetId"), name);
    if (!rows) return ServiceAnswer::Error(ServiceAnswer::notFound, "No such sheet");
    return ServiceAnswer::Of(Json::Object({{name, std::move(*rows)}}));
}

const Route sheetsRoute(Route::Method::get, "/sheets/getSheets", GetSheets);
const Route sheetRoute(Route::Method::get, "/sheets/getData", GetSheet);

}  // namespace
