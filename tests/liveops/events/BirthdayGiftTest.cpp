#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "liveops/events/BirthdayGift.h"
#include "platform/core/types/TypeInfo.h"
#include "progression/characters/CharacterInfo.h"
#include "support/Game.h"
#include "support/Install.h"

namespace {

/// The name of the hero whose gift is offered, or "".
std::string Offered() {
    const Ref<CharacterInfo> hero = BirthdayGift::FindBirthdayCharacter();
    return hero ? hero->Name() : "";
}

}  // namespace

TEST(BirthdayGifts, GoByMonthAndDayOnTheSyncedClockUntilBought) {
    // Vovev was born on 12 April 2001; in the leap year 2028 the 11th has that day of the year.
    Install install(*DateTime::Parse("2028-04-11T05:00:00"));
    Game game(install, Game::NoScene());
    game.AwaitData();
    // Before its first sync the server clock stands at the largest date, the last day of a year.
    const Ref<CharacterInfo> zod = DataStorage::instance->allCharacters.At("Zod");
    auto& zodsBirthday = *static_cast<DateTime*>(TypeInfo::Of(*zod).FindField("birthdayDate")->In(zod.Get()));
    const DateTime birthday = std::exchange(zodsBirthday, *DateTime::Parse("1998-12-31T00:00:00"));
    game.Run(0.5);
    EXPECT_EQ(Offered(), "") << "no birthday before the clock has synced";
    zodsBirthday = birthday;

    OnlineTime::RefreshTime(15);
    game.Run(0.5);
    EXPECT_EQ(Offered(), "");

    game.SkipTime(TimeSpan::FromHours(24));
    OnlineTime::RefreshTime(15);
    game.Run(0.5);
    EXPECT_EQ(Offered(), "Vovev");
    DataStorage::currentData->offersBought.push_back("Vovev birthday");
    EXPECT_EQ(Offered(), "");
}
