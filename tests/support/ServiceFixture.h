#pragma once

#include <gmock/gmock.h>

#include "platform/core/ManualClock.h"
#include "platform/net/Http.h"
#include "service/Service.h"
#include "support/TempFolder.h"

/// A service with folders of its own behind "local://", on a manual clock and without a game.
class ServiceFixture : public testing::Test {
protected:
    ServiceFixture() {
        Clock::Use(clock);
        Http::SetServiceUrl(service.Url());
    }
    ~ServiceFixture() override { Http::CancelAll(); }

    /// Delivers every answer that the service does not hold back.
    void Exchange() {
        Http::Settle(10, [this](const std::string& url) { return service.Holds(url); });
        Http::Poll();
    }

    ManualClock clock{DateTime(2024, 3, 7, 21, 5)};
    TempFolder folder;
    Service service{{folder / "service", folder / "sheets", folder / "pictures"}};
};
