/*
 * Checks three separate helpers: settings that name what they lack, a link opener that filters
 * addresses, and a mail address parser.
 */
#include <gmock/gmock.h>

#include "platform/services/AppSettings.h"
#include "platform/services/Device.h"
#include "platform/services/MailAddress.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

TEST(AppSettings, AMissingSettingIsNamedWithItsFile) {
    const TempFolder assets;
    Files::Write(assets / "settings.json", R"({"applicationId": "a"})");
    EXPECT_THAT([&] { AppSettings::Load(assets.Path()); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("settings.json: \"buildId\"")));
}

TEST(Device, OpensOnlyAddressesOfTheWebTheMailAndTheStore) {
    std::vector<std::string> opened;
    // The comma expression records the address and then reports success to the caller.
    Device::UseUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    for (const char* url : {"file:///bin/sh", "--help", "mailto:a@b.c?subject=$(x)"}) Device::OpenUrl(url);
    // The opener captures a local vector and would outlive it, so it is taken out before the test
    // returns.
    Device::UseUrlOpener({});
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@b.c?subject=$(x)"));
}

TEST(MailAddress, FindsTheBareAddress) {
    for (const char* text : {"ann.b+c@example.org", " ann.b+c@example.org ", "Ann <ann.b+c@example.org>"}) {
        EXPECT_EQ(MailAddress::Parse(text), "ann.b+c@example.org");
    }
    // An address needs one @ with text on both sides, no inner space, and no leading or doubled
    // dot.
    for (const char* text : {"", "ann", "@example.org", "ann@", "a@b@c", "a b@c", ".a@b", "a@b..c"}) {
        EXPECT_FALSE(MailAddress::Parse(text)) << text;
    }
}
