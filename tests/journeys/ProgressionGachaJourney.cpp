/*
 * Plays the tutorial's free ten-pull and then a paid ten-pull on the outfit banner by taps, and
 * checks that the banner's random stream carries on after a restart. Small lookups read the gacha
 * window, the music and the prize list afresh by name. The two reveal helpers run as a pair: the
 * first leaves the prizes on show and the second closes them. The first launch leaves its pity and
 * guarantee as notes; the second compares them with the loaded save, predicts the next ten prizes
 * and then pulls them.
 */
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/gacha/GachaHolder.h"
#include "progression/gacha/GachaPull.h"
#include "progression/gacha/GachaWindow.h"
#include "progression/inventory/Inventory.h"
#include "stages/run/GameController.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

/// A number for which the outfit banner's first ten-pull holds a weapon that a new player has.
constexpr int playerNumber = 777;
// The banner's id, used both to check which banner is selected and as the key of its stream in the
// save.
constexpr const char* outfitBanner = "picnic";

// The object found is followed without a test, so a scene with something tagged BGM must be loaded
// when this runs.
float MusicVolume() {
    return World::FindWithTag("BGM")->GetComponent<AudioSource>()->Volume();
}

GachaWindow& Gacha() {
    return *World::Find("Gacha Window")->GetComponent<GachaWindow>();
}

// Reads whichever banner is selected at the moment of the call, so the right one must be tapped
// first. The text comes with its colour markup, which a comparison has to include.
std::string PityText() {
    return Gacha().Selected()->guaranteeText->Text();
}

SceneObject& EarnedList() {
    return *World::Find("Items Earned/Body/List");
}

// A slot without a Compensate overlay, or with a hidden one, adds nothing. The slots belong to the
// prize popup, so count them before CloseReveal taps its OK.
int Compensations() {
    int shown = 0;
    for (const Ref<SceneObject>& slot : EarnedList().Children()) {
        if (const Ref<SceneObject> overlay = slot->Find("Compensate"); overlay && overlay->IsActive()) ++shown;
    }
    return shown;
}

/// Watches the reveal: the music goes down, the basket plays, and the ten prizes pop up one after another.
void WatchReveal(Game& game, const std::string& shot) {
    // The checks follow the animation's clock: the basket is looked at after 0.7 and the burst
    // after 0.7 + 1.45 = 2.15.
    game.Run(0.7);
    EXPECT_LT(MusicVolume(), 0.05f) << "the music fades for the reveal";
    EXPECT_TRUE(World::Find("Gacha Animation")) << "the basket plays";
    game.Screenshot(shot + " basket");
    game.Run(1.45);
    game.Screenshot(shot + " burst");
    game.AwaitText("Items Earned!", 5);
    EXPECT_EQ(EarnedList().ChildCount(), 10);
    // Ten slots in the list do not mean that the popup can be closed yet. The OK turning
    // interactable is the sign that the tap in CloseReveal will count.
    game.RunUntil("the last prize",
                  [] { return World::Find("Items Earned/Body/OK")->GetComponent<Button>()->IsInteractable(); });
    game.Run(1);
    game.Screenshot(shot + " prizes");
}

void CloseReveal(Game& game) {
    game.Tap("Items Earned/Body/OK");
    game.Run(1.5);
    // One full-screen skin may follow the prizes, or several in turn, or none. The music is
    // checked after the last of them is closed.
    while (game.CanTap("Full Screen Skin/Close")) {
        game.Tap("Full Screen Skin/Close");
        game.Run(0.6);
    }
    EXPECT_GT(MusicVolume(), 0.9f) << "the music comes back";
}

/// Plays a stage of the first chapter from the main menu to its win and back to the menu, past its conversations.
void ClearStage(Game& game, int number) {
    game.Tap("Main Menu/Play");
    game.Run(0.5);
    game.Tap(fmt::format("Chapter 1 Map/Stages/Stage {}", number));
    game.Run(0.5);
    game.Tap("Stage Detail/Start");
    // A stage may open with a conversation or go straight into play, so either scene ends the
    // wait, but not before the loading is over.
    game.RunUntil("the stage or its opening", [] {
        return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
    Journeys::AwaitScene(game, "Main");
    TestPlayer player(game);
    // A defeat ends the play as well as a win, so a lost run fails on the next assertion and does
    // not use up the whole limit.
    player.PlayUntil(
        "the stage's end",
        [] { return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing(); }, 600);
    ASSERT_TRUE(GameController::instance->IsWinShowing());
    game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
    game.Screenshot(fmt::format("progression/1-{} won", number));
    game.Tap("Win Window/Frame/Body/Answers/Main Menu");
    game.RunUntil("the menu or the stage's ending", [] {
        return (Scenes::ActiveName() == "Character Select" || Scenes::ActiveName() == "Dialogue") &&
               !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
    Journeys::AwaitScene(game, "Character Select");
    if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
}

}  // namespace

TEST(ProgressionJourney, TheTutorialsFreePullThenTenPaidOutfitPullsWhoseStreamOutlivesARestart) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        // Results written straight into the save stand in for playing three stages, which leaves
        // 1-4 as the one stage to win.
        for (const char* stage : {"1-1", "1-2", "1-3"}) save.stageResults[stage] = {60};
        // Hardy enough that the win of 1-4 does not hang on the last few hits of its final crowd.
        save.charactersProgress.At("Vovev").level = 15;
        save.gachaID = playerNumber;
        save.muffin = 1000;
        DataStorage::Save();
        ClearStage(game, 4);
        EXPECT_TRUE(StageSpawner::IsStageCleared("1-4"));
        game.Run(1.5);
        // The guide waits for the offers that the win brought to show themselves and be closed.
        Journeys::CloseFirstSights(game);
        game.Run(0.5);
        ASSERT_TRUE(World::Find("Gacha Tutorial")) << "cleared 1-4 and never pulled";
        game.Screenshot("progression/gacha tutorial door");
        game.Tap("Gacha Tutorial/Door/Bubble/Answers/Next");
        game.Run(1);
        game.ExpectTidyText();
        game.Screenshot("progression/gacha tutorial banner");
        game.Tap("Gacha Tutorial/Banner/Bubble/Answers/Next");
        game.Run(1);
        game.Screenshot("progression/gacha tutorial pull");
        game.Tap("Gacha Tutorial/Pull/Bubble/Answers/Next");
        game.Run(1);
        EXPECT_TRUE(World::Find("Confirmation")) << "the tutorial points at its yes";
        game.Screenshot("progression/gacha tutorial yes");
        // Read after the win, so muffins that the stage may have paid are already in it. The free
        // pull must leave this number alone, and the paid one must lower it by tenPrice.
        const int muffins = DataStorage::currentData->muffin;
        game.Tap("Gacha Tutorial/Yes/Bubble/Answers/Next");
        WatchReveal(game, "progression/first pull");
        EXPECT_TRUE(DataStorage::currentData->firstGacha);
        EXPECT_EQ(DataStorage::currentData->muffin, muffins) << "the first ten-pull is free";
        CloseReveal(game);

        // The outfit banner is expected second in the list. The assertion on its id stops the test
        // if the order differs, before muffins are spent on another banner.
        game.Tap(Ref(&Gacha().Shown()[1]->button->Self()));
        game.Run(0.5);
        ASSERT_EQ(Gacha().Selected()->gachaId, outfitBanner);
        EXPECT_TRUE(World::Find("Gold Tickets")) << "an outfit banner shows the gold tickets";
        const std::string pity = PityText();
        EXPECT_EQ(pity, "Epic skin guaranteed in <color=#ffa500>40</color> Gacha");
        game.Screenshot("progression/outfit banner");
        game.Tap(Ref(&Gacha().Selected()->Self().At("Mask Background")));
        game.Run(0.6);
        EXPECT_TRUE(game.Sees("60%"));
        game.Screenshot("progression/outfit rates");
        game.Tap("Rates Window/Frame/Close");
        game.Run(0.5);

        game.Tap(Ref(&Gacha().Selected()->pullButton10->Self()));
        game.Tap("Confirmation/Frame/Body/Answers/Yes");
        WatchReveal(game, "progression/outfit pull");
        EXPECT_GE(Compensations(), 1) << "a duplicate shows what it became";
        EXPECT_EQ(DataStorage::currentData->muffin, muffins - GachaPull::tenPrice);
        EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 10);
        CloseReveal(game);
        EXPECT_NE(PityText(), pity) << "the pity counts down";
        EXPECT_EQ(World::Find("Gold Ticket Count")->GetComponent<Label>()->Text(), "10") << "the tickets show";
        game.ExpectTidyText();
        game.Screenshot("progression/outfit banner after");

        // Twenty prizes have been drawn by now, but the stream counts 10: the tutorial's ten went
        // to another banner.
        const GeneratorGacha& stream = DataStorage::currentData->generatorGachas.At(outfitBanner);
        EXPECT_EQ(stream.count, 10u);
        install.Note("pity", PityText());
        install.Note("guarantee", std::to_string(stream.guaranteeCount));
        install.Note("owned", std::to_string(Inventory::GetItemQty("zod_nightshift")));
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        const GeneratorGacha& saved = save.generatorGachas.At(outfitBanner);
        EXPECT_EQ(saved.count, 10u);
        EXPECT_EQ(std::to_string(saved.guaranteeCount), install.Noted("guarantee"));
        EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 10);
        EXPECT_TRUE(save.firstGacha);

        game.Tap("Left Dock/Gacha");
        game.Run(1);
        // The walk ends with the last banner selected, so the outfit banner has to be tapped again
        // before its pity is read.
        for (const Ref<GachaHolder>& banner : Gacha().Shown()) {
            game.Tap(Ref(&banner->button->Self()));
            game.Run(0.5);
            game.ExpectTidyText();
            game.Screenshot("progression/banner " + banner->gachaId);
        }
        game.Tap(Ref(&Gacha().Shown()[1]->button->Self()));
        game.Run(0.5);
        EXPECT_EQ(PityText(), install.Noted("pity"));
        // A copy taken before the tap: drawing from it foretells the ten prizes and leaves the
        // saved stream where it was for the game's own pull.
        GeneratorGacha next = saved;
        const GachaHolder& banner = *Gacha().Selected();
        const std::vector<std::string> expected = GachaPull::Draw(*banner.gachaData, banner.guaranteeType, next, 10);
        game.Tap(Ref(&Gacha().Selected()->pullButton10->Self()));
        game.Tap("Confirmation/Frame/Body/Answers/Yes");
        game.AwaitText("Items Earned!", 6);
        const std::vector<ItemQty> drawn = PopUp::LastShowGetItems();
        // Fatal on purpose, since the loop below uses one index for both lists.
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t prize = 0; prize < drawn.size(); ++prize)
            EXPECT_EQ(fmt::format("{};{}", drawn[prize].item->Id(), drawn[prize].qty), expected[prize]);
        // Ten tickets came from the first launch's paid pull and ten from this one.
        EXPECT_EQ(Inventory::GetItemQty("gold_skin_ticket"), 20);
    }));
}
