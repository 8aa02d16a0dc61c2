/*
 * Opens the Valentine window and buys chocolate for one hero twice, first with too few muffins and
 * then with enough. The watched talk is put in the save before the window is spawned, so that the
 * window finds it there.
 */
#include "data/hub/DataStorage.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "support/Game.h"

using ValentineChocolates = HubTest;

TEST_F(ValentineChocolates, EachHeroIsOfferedAndMarkedWhenHerTalkWasWatchedAndAPurchaseNeedsTheMuffins) {
    SaveDataSecure& save = *DataStorage::currentData;
    save.conversationsWatched.push_back("Zod Valentine");
    const auto canvas = game.SpawnXml(R"(<Canvas name="Screen" />)");
    const auto window = Spawn(Assets::Load<SceneObject>("templates/liveops/Valentine Window"), canvas);
    game.Run(0.5);
    for (const char* hero : {"Vovev", "Zod", "Vuvoru", "Rado", "Vazad"}) EXPECT_TRUE(game.Sees(hero)) << hero;
    int marks = 0;
    for (const auto& entry : window->Find("Frame/Body/Page/Heroes")->Children()) {
        // A bool adds 0 or 1, so this counts the active entries with an active Bought sign.
        marks += entry->IsActive() && entry->At("Bought").IsActive();
    }
    EXPECT_EQ(marks, 1);
    game.Screenshot("liveops/valentine");

    // The price is 200, as the later fall from 450 to 250 shows, so 150 brings a message and
    // leaves the muffins alone.
    save.muffin = 150;
    game.Tap("Zod");
    game.AwaitText("Buy chocolate for Zod?");
    game.Tap("Confirmation/Yes");
    game.RunUntil("the answer", [&] { return game.CanTap("Message/OK"); }, 5);
    game.Tap("Message/OK");
    game.Run(0.5);
    EXPECT_EQ(save.muffin, 150);

    save.muffin = 450;
    const float bond = save.charactersProgress["Zod"].bond;
    game.Tap("Zod");
    game.AwaitText("Buy chocolate for Zod?");
    game.Run(0.6);
    game.ExpectTidyText();
    game.Screenshot("liveops/valentine confirmation");
    game.Tap("Confirmation/Yes");
    game.RunUntil("her thanks", [] { return Scenes::ActiveName() == "Dialogue"; });
    EXPECT_EQ(save.muffin, 250);
    EXPECT_FLOAT_EQ(save.charactersProgress["Zod"].bond, bond + 20);
}
