#include "liveops/events/GameEventData.h"
#include "support/Game.h"

using GameEvents = BareGameTest;

TEST_F(GameEvents, NeverOpenOnAGameOlderThanTheyAskFor) {
    // Without an end or a start, a window is open even before the first sync.
    const std::pair<const char*, bool> versions[] = {{"", true}, {"1.9.0", true}, {"1.8.12", true}, {"1.10.0", false}};
    for (const auto& [version, open] : versions) {
        const GameEventData event{.id = "picnic", .version = version};
        EXPECT_EQ(event.GetExpireBase().Check(), open) << version;
        EXPECT_EQ(event.storedWindow.start, DateTime::Min());
    }
}
