#include "platform/storage/Files.h"
#include "support/ServiceFixture.h"

namespace {

const Route keepRoute(Route::Method::post, "/test/keep", [](Service& service, const ServiceRequest& request) {
    service.Data().Run("CREATE TABLE IF NOT EXISTS kept (text)");
    service.Data().Run("INSERT INTO kept VALUES (?)", {Json::Parse(request.body)["text"].AsString()});
    // Joins the rows in one string: after "a" and then "b" the answer is "a,b", which shows that
    // two services write to the same table.
    return ServiceAnswer::Of(service.Data().Value("SELECT group_concat(text) FROM kept").value());
});

HttpResponse Get(const std::string& path) {
    return Http::SendAndWait({"local://" + path});
}

}  // namespace

using OnlineService = ServiceFixture;

TEST_F(OnlineService, ItsClockFollowsTheDeviceUntilItIsSet) {
    EXPECT_EQ(Get("time").Header("date"), "Thu, 07 Mar 2024 21:05:00 GMT");
    service.SetUtcNow(DateTime(2025, 1, 1));
    clock.SetUtcNow(DateTime(1999, 1, 1));
    // The set time runs on with the device's clock but ignores its date: midnight plus 90 seconds
    // gives 00:01:30.
    clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(Get("time").Header("DATE"), "Wed, 01 Jan 2025 00:01:30 GMT");
}

TEST_F(OnlineService, ServesTheSheetsAskedForWithTheirChanges) {
    Files::Write(folder / "sheets/main/A & B.csv", "id,x\nk,1\n");
    Files::Write(folder / "sheets/main/C.csv", "x\n2\n");
    const std::string both =
        "sheets/getSheets?spreadsheetId=main&requestData=" + Http::Escape("C:Rows,No:Rows,A & B:Rows");
    // The answer follows the order asked for and leaves out "No", which has no file.
    EXPECT_EQ(Get(both).body, R"({"C":[{"x":"2"}],"A & B":[{"id":"k","x":"1"}]})");
    service.Sheets().SetCell("main", "A & B", "k", "x", "5");
    // Sheet C has no id column, so its row goes by its index, "0".
    service.Sheets().SetCell("main", "C", "0", "x", "6");
    EXPECT_EQ(Get(both).body, R"({"C":[{"x":"6"}],"A & B":[{"id":"k","x":"5"}]})");
    EXPECT_EQ(Get("sheets/getData?spreadsheetId=main&sheetName=C").body, R"({"C":[{"x":"6"}]})");
    EXPECT_EQ(Get("sheets/getSheets?spreadsheetId=main&requestData=C").status, 400);
}

TEST_F(OnlineService, HandsOutNothingFromBeyondItsFolders) {
    Files::Write(folder / "pictures/events/a.png", "picture");
    Files::Write(folder / "sheets/main/C.csv", "x\n");
    // Both files exist one level above the served folders, where the paths below lead, so a 404
    // means refused and not merely absent.
    for (const char* secret : {"secret.png", "secret.csv"}) Files::Write(folder / secret, "x\nsecret\n");
    EXPECT_EQ(Get("pictures/events/a.png").body, "picture");
    for (const std::string& path :
         {std::string("pictures/..%2Fsecret.png"), "pictures/" + (folder / "secret.png").string(),
          std::string("sheets/getData?spreadsheetId=..&sheetName=secret"),
          std::string("sheets/getData?spreadsheetId=main&sheetName=../../secret")}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
}

TEST_F(OnlineService, ItsDataIsSharedThroughItsFolderButItsPortIsNot) {
    EXPECT_EQ(Http::SendAndWait({"local://test/keep", R"({"text": "a"})"}).body, "\"a\"");
    EXPECT_EQ(Http::SendAndWait({"local://test/keep", "{"}).status, 400);
    Service::Options options = service.Settings();
    const Service second(options);
    const Http::Transfer transfer = Http::Post(nullptr, second.Url() + "/test/keep", R"({"text": "b"})");
    Exchange();
    EXPECT_EQ(transfer->response.body, "\"a,b\"");

    // Takes the digits after the last colon of the URL. The first service still holds that port,
    // so another cannot start on it.
    options.port = std::stoi(service.Url().substr(service.Url().rfind(':') + 1));
    EXPECT_THROW(Service{options}, std::runtime_error);
}
