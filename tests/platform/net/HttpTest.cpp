/*
 * Sends requests to the test service and checks the order of answers, owners, errors and timeouts.
 * Transfers move on only when polled, through Http::Poll or the fixture's Exchange, and timeouts
 * follow the fixture's clock, so no test waits in real time.
 */
#include "platform/storage/Files.h"
#include "support/ServiceFixture.h"

using HttpClient = ServiceFixture;
using Result = HttpResponse::Result;

TEST_F(HttpClient, AnswersComeInOrderAndOnlyToLivingOwners) {
    // Large enough that a single poll does not complete it.
    Files::Write(folder / "pictures/big.png", std::string(3'000'000, 'x'));
    std::vector<std::string> heard;
    auto owner = std::make_unique<Object>();
    const Http::Transfer big = Http::Get(nullptr, "local://pictures/big.png", [&](auto&) { heard.push_back("big"); });
    // Its callback destroys the owner of the next request, whose answer must then be dropped.
    // Callbacks must not run inside Get, or owner would already be null in the next line.
    Http::Get(nullptr, "local://time", [&](auto&) { heard.push_back("small"), owner.reset(); });
    Http::Get(*owner, "local://time", [&](auto&) { heard.push_back("orphan"); });
    Http::Poll();
    EXPECT_FALSE(big->isDone);
    Exchange();
    // The big answer comes first although the small one is quicker to send, because order follows
    // the requests.
    EXPECT_THAT(heard, testing::ElementsAre("big", "small"));
    EXPECT_EQ(big->receivedBytes, 3'000'000);
    EXPECT_EQ(big->progress, 1);
}

TEST_F(HttpClient, TellsAnErrorStatusFromNoAnswer) {
    service.SetFault(Service::Fault::fail);
    EXPECT_EQ(Http::SendAndWait({"local://time"}).result, Result::httpError);
    service.SetFault(Service::Fault::down);
    // The file exists, so a missing file cannot explain why its URL fails.
    Files::Write(folder / "file", "private");
    for (const std::string& url :
         {std::string("local://time"), std::string(), "file://" + (folder / "file").string()}) {
        const Http::Transfer transfer = Http::Get(nullptr, url);
        Exchange();
        ASSERT_TRUE(transfer->isDone) << url;
        EXPECT_EQ(transfer->response.result, Result::connectionError) << url;
        EXPECT_NE(transfer->response.error, "") << url;
    }
}

TEST_F(HttpClient, TimeOutsCountOnTheInjectedClock) {
    // Only this path hangs, so the request to another one is answered with 404 meanwhile.
    service.SetFault(Service::Fault::hang, "/time");
    const Http::Transfer hasty = Http::Get(nullptr, "local://time", {}, 7);
    const Http::Transfer patient = Http::Get(nullptr, "local://time", {}, 15);
    const Http::Transfer elsewhere = Http::Get(nullptr, "local://nothing");
    // Just short of the 7 s limit; the next 0.1 s reaches it, while the 15 s request keeps
    // waiting.
    clock.Advance(TimeSpan::FromSeconds(6.9));
    Exchange();
    EXPECT_EQ(elsewhere->response.status, 404);
    EXPECT_FALSE(hasty->isDone);

    clock.Advance(TimeSpan::FromSeconds(0.1));
    Exchange();
    EXPECT_THAT(hasty->response.error, testing::HasSubstr("Timeout"));
    // Once the fault is lifted, the waiting request is still answered.
    service.SetFault(Service::Fault::none);
    Exchange();
    EXPECT_TRUE(patient->response.Succeeded());
}
