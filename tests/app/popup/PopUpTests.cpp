/*
 * Checks the shared pop-ups: questions and their answers, the earned-items window with its
 * full-screen presentation, and the loading overlay. They all live under PopUp::instance, so a new
 * request meets whatever is already open or waiting. ShowGetItems grants items as it is called,
 * while the window fills, pops its slots and opens over the following frames, so the tests check
 * the save at once and the screen after running the game. A list can also be filled and held
 * closed until a second call opens it.
 */
#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "platform/core/EnumNames.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

using PopUps = HubTest;

namespace {

// Looked up again on each call, so it reflects the slots of whichever list is showing at that
// moment.
SceneObject& ItemList() {
    return PopUp::instance->Self().At("Items Earned/Body/List");
}

Button& ItemsOk() {
    return *PopUp::instance->Self().At("Items Earned/Body/OK").GetComponent<Button>();
}

bool FullScreenShows() {
    return PopUp::instance->Self().At("Full Screen Skin").IsActive();
}

}  // namespace

TEST_F(PopUps, ANewQuestionReplacesBothAnswersOfTheOneBefore) {
    std::vector<std::string> answered;
    PopUp::Confirmation(
        "Delete all local data?", [&] { answered.push_back("delete"); }, [&] { answered.push_back("keep"); });
    // Asked without a "no" answer. The earlier question's two answers must both be dropped, or Yes
    // could delete data that the new question never mentioned.
    PopUp::Confirmation("Spend 50 muffins?", [&] { answered.push_back("spend"); });
    game.AwaitText("Spend 50 muffins?");
    game.Tap("Yes");
    EXPECT_EQ(answered, std::vector<std::string>{"spend"});

    PopUp::Confirmation(
        "Spend 50 muffins?", [&] { answered.push_back("spend again"); }, [&] { answered.push_back("declined"); });
    game.Run(0.5);
    // The back key counts as "no". The exact list that follows also shows that "spend again"
    // didn't run.
    game.PressBack();
    EXPECT_EQ(answered, (std::vector<std::string>{"spend", "declined"}));
}

TEST_F(PopUps, EarnedItemsAreGrantedPopInTurnAndPresentANewHeroFullScreen) {
    const int gold = DataStorage::GetGold();
    bool closed = false;
    // The muffin entry has a quantity of 0 and is left out, so three slots appear: gold, Vovev and
    // Rado. The last flag asks for the items to be granted.
    PopUp::ShowGetItems({{"gold", 100}, {"muffin", 0}, {"vovev", 1}, {"rado", 1}}, "Items Earned!", false, true,
                        [&] { closed = true; });
    // Granted as the window fills, Vovev, whom every player has, as her material.
    EXPECT_EQ(DataStorage::GetGold(), gold + 100);
    EXPECT_TRUE(Inventory::IsItemOwned("rado"));
    EXPECT_EQ(Inventory::GetItemQty("vovev_material"), 25);

    game.Step(2);
    ASSERT_EQ(ItemList().ChildCount(), 3);
    EXPECT_FALSE(ItemsOk().IsInteractable());
    // A slot that hasn't popped in yet has a scale of exactly 0, which makes the order visible.
    const auto scale = [](int slot) { return ItemList().Child(slot).LocalScale().x; };
    game.Run(0.3);
    game.Screenshot("items-earned-first-pop");
    // About 0.45 seconds in, the first slot has grown and the second hasn't started. Half a second
    // later the same holds for the second and third.
    game.Run(0.15);
    EXPECT_GT(scale(0), 0.5f);
    EXPECT_EQ(scale(1), 0);
    game.Run(0.5);
    EXPECT_GT(scale(1), 0.5f);
    EXPECT_EQ(scale(2), 0);
    game.Screenshot("items-earned-popping");

    game.Run(0.6);
    // OK unlocks after the last slot has popped, so the window can't be closed before the new hero
    // is presented.
    EXPECT_TRUE(ItemsOk().IsInteractable());
    EXPECT_TRUE(FullScreenShows());
    game.AwaitText("Rado");
    EXPECT_TRUE(game.Sees("Legendary"));
    game.Run(0.5);
    game.ExpectTidyText();
    game.Screenshot("items-earned-full-screen");
    game.Tap("Full Screen Skin/Close");
    game.Run(0.5);
    EXPECT_FALSE(FullScreenShows());

    // Slot 1 is Vovev, as the empty muffin entry took no slot. It is marked as compensation for a
    // hero already owned.
    EXPECT_TRUE(ItemList().Child(1).At("Compensate").IsActive());
    game.ExpectTidyText();
    game.Screenshot("items-earned");
    game.Tap("Items Earned/Body/OK");
    EXPECT_TRUE(closed);
}

TEST_F(PopUps, APreviewGrantsNothingAndAnEmptyListOpensNothing) {
    const int gold = DataStorage::GetGold();
    bool called = false;
    // The only entry has no quantity, so the list ends up empty. No window opens, and the check of
    // called further down shows that the callback doesn't run either.
    PopUp::ShowGetItems({{"gold", 0}}, "Quest Rewards", false, true, [&] { called = true; });
    game.Run(1);
    EXPECT_FALSE(game.Sees("Quest Rewards"));

    // With the granting flag off the window is a preview: OK works at once, no hero is presented
    // and the save stays as it was, though closing it still runs the callback.
    PopUp::ShowGetItems({{"gold", 300}, {"rado", 1}}, "Quest Rewards", false, false, [&] { called = true; });
    game.AwaitText("Quest Rewards");
    EXPECT_TRUE(ItemsOk().IsInteractable());
    game.Run(2);
    EXPECT_FALSE(FullScreenShows());
    EXPECT_EQ(DataStorage::GetGold(), gold);
    EXPECT_FALSE(Inventory::IsItemOwned("rado"));
    EXPECT_FALSE(called);
    game.Tap("Items Earned/Body/OK");
    EXPECT_TRUE(called);
}

TEST_F(PopUps, TheOverlayWalksWhileAnyNameIsPendingAndSurvivesItsWalkerBeingReplaced) {
    const SceneObject& overlay = PopUp::instance->Self().At("Loading");
    const SceneObject& walker = overlay.At("Walker");
    // The same name is added twice on purpose: pending names are counted, so one removal below
    // must leave the overlay up.
    PopUp::AddLoading("getting time");
    PopUp::AddLoading("getting time");
    game.Step();
    // A second read in the same frame replaces the walker before the first one starts walking.
    PopUp::Loadings();
    game.Step();
    game.Run(0.3);
    EXPECT_TRUE(overlay.IsActive());
    // Exactly one walker may remain. None would mean the replaced one took its successor along,
    // two that it was never removed.
    ASSERT_EQ(walker.ChildCount(), 1);
    game.Screenshot("loading-overlay");

    PopUp::RemoveLoading("getting time");
    game.Run(0.5);
    EXPECT_TRUE(overlay.IsActive());
    PopUp::RemoveLoading("getting time");
    game.Run(0.5);
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(PopUps, ASkinThatNoHeroWearsYetIsPresentedByItsNameAndRarity) {
    // Leaves out the title and the flags, so it also covers the defaults: the item is granted and
    // presented.
    PopUp::ShowGetItems({{"rado_sailor", 1}});
    game.Run(1);
    EXPECT_TRUE(FullScreenShows());
    EXPECT_TRUE(game.Sees("Sailor Dress"));
    EXPECT_TRUE(game.Sees("Rare"));
    EXPECT_TRUE(Inventory::IsItemOwned("rado_sailor"));
}

TEST_F(PopUps, AnItemThatNoHeroHasAPortraitForShowsNoneAfterAHeroWhoHas) {
    // A skin that a newer table names before the install has its portrait.
    std::erase_if(DataStorage::instance->allCharacters.Find("Vazad")->Get()->_skins,
                  [](const SkinPortrait& skin) { return skin.name == "vazad_maple"; });
    PopUp::ShowGetItems({{"rado", 1}, {"vazad_maple", 1}});
    game.AwaitText("Rado");
    const Ref<Image> picture = PopUp::instance->Self().At("Full Screen Skin/Skin Portrait").GetComponent<Image>();
    game.Run(0.5);
    // Rado's portrait must really be there first. Otherwise the transparent sprite at the end
    // could simply be what the image started with.
    EXPECT_NE(picture->GetSprite(), GlobalReferences::Instance().transparantSprite);
    game.Tap("Full Screen Skin/Close");
    game.AwaitText("Maple");
    EXPECT_EQ(picture->GetSprite(), GlobalReferences::Instance().transparantSprite);
}

TEST_F(PopUps, AFilledWindowWaitsToBeOpenedAndItsOkRunsTheCallerOnce) {
    int closed = 0;
    // The last argument fills the window but holds it closed until the overload that takes no
    // items opens it.
    PopUp::ShowGetItems({{"gold", 40}}, "You got new weapon", true);
    game.Run(1);
    EXPECT_FALSE(game.Sees("You got new weapon"));
    PopUp::ShowGetItems(true, [&] { ++closed; });
    game.Run(1);
    EXPECT_TRUE(game.Sees("You got new weapon"));
    game.Tap("Items Earned/Body/OK");
    game.Run(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game.Sees("You got new weapon"));
    // The list can still be read after the window has closed.
    EXPECT_EQ(PopUp::LastShowGetItems().size(), 1);
}

TEST_F(PopUps, WindowsAskedForTogetherAreGrantedAtOnceAndOpenInTurnPastAFillingThatWaitsToBeOpened) {
    const int gold = DataStorage::GetGold();
    const int muffins = Inventory::GetItemQty("muffin");
    std::vector<std::string> closed;
    // This filling is held closed and must not block the two windows asked for after it, nor lose
    // its own contents to them.
    PopUp::ShowGetItems({{"stella", 30}}, "You got new weapon", true);
    PopUp::ShowGetItems({{"gold", 50}, {"stella", 5}}, "Items Earned!", false, true, [&] { closed.push_back("gold"); });
    PopUp::ShowGetItems({{"muffin", 20}}, "Monthly Muffins Reward", false, true, [&] { closed.push_back("muffin"); });
    // Both rewards are in the save before a single frame has run, so neither depends on its window
    // being opened or closed.
    EXPECT_EQ(DataStorage::GetGold(), gold + 50);
    EXPECT_EQ(Inventory::GetItemQty("muffin"), muffins + 20);

    game.AwaitText("Items Earned!");
    EXPECT_EQ(ItemList().ChildCount(), 2);
    game.Run(1.5);
    EXPECT_FALSE(game.Sees("Monthly Muffins Reward"));
    game.Tap("Items Earned/Body/OK");
    // Between two windows the state must still read as showing, or code that waits for the
    // earnings to finish would go ahead too early.
    EXPECT_TRUE(PopUp::IsShowingEarnedItems()) << "the next one waits its turn";
    game.AwaitText("Monthly Muffins Reward");
    EXPECT_FALSE(game.Sees("Items Earned!"));
    EXPECT_EQ(ItemList().ChildCount(), 1);
    game.Run(1);
    game.Screenshot("items-earned-second-in-turn");
    game.Tap("Items Earned/Body/OK");
    game.Run(0.5);
    EXPECT_EQ(closed, (std::vector<std::string>{"gold", "muffin"}));
    // The held filling doesn't count as showing, so waiting code isn't kept back by a window that
    // nobody has opened yet.
    EXPECT_FALSE(PopUp::IsShowingEarnedItems());

    PopUp::ShowGetItems(true, [&] { closed.push_back("stella"); });
    game.AwaitText("You got new weapon");
    // One slot, from the held list of 30 stella. The 5 stella shown earlier belonged to another
    // window and aren't mixed in.
    EXPECT_EQ(ItemList().ChildCount(), 1);
    game.Run(1);
    game.Tap("Items Earned/Body/OK");
    EXPECT_EQ(closed.back(), "stella");
}

TEST_F(PopUps, ALongListOfEarningsFitsTheWindowInSmallerSlots) {
    std::vector<ItemQty> items;
    // Eighteen different ids, so no two entries could share a slot.
    for (const char* id : {"gold", "muffin", "stella", "skin_ticket", "bear_point", "quivlet_t1", "quivlet_t2",
                           "quivlet_t3", "quivlet_t4", "quivlet_t5", "vovev_material", "zod_material",
                           "vuvoru_material", "rado_material", "vazad_material", "rado", "vazad", "vuvoru"}) {
        items.emplace_back(id, 3);
    }
    // A preview, so the three heroes in the list aren't presented full screen over the slots being
    // measured.
    PopUp::ShowGetItems(items, "Items Earned!", false, false);
    game.Run(1);
    game.ExpectTidyText();
    game.Screenshot("items-earned-long");
    const Rect list = ItemList().GetComponent<RectTransform>()->ScreenRect();
    for (const Ref<SceneObject>& slot : ItemList().Children()) {
        const Rect place = slot->GetComponent<RectTransform>()->ScreenRect();
        // Half a unit of tolerance absorbs rounding in the layout.
        EXPECT_GE(place.min.y, list.min.y - 0.5f) << slot->Name();
        EXPECT_LE(place.max.x, list.max.x + 0.5f) << slot->Name();
    }
}

TEST_F(PopUps, TheLongestMessagesFitInEveryLanguage) {
    // Goes through the enum itself, so a newly added language is tested without a change here.
    for (const LanguageType language : EnumValues<LanguageType>()) {
        LanguageController::SetLanguage(language);
        PopUp::Message("Download failed! Please restart the game");
        // Opened together with the message, so both texts are measured in one frame. Both must be
        // closed before the earned-items window is tried.
        PopUp::Confirmation("Skip Prologue and Tutorial?", {});
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot(fmt::format("pop-ups {}", EnumName(language)));
        game.Tap("Message Answers/OK");
        game.Tap("Confirmation/Frame/Body/Answers/No");
        PopUp::ShowGetItems({{"gold", 10}}, "Items Earned!", false, false);
        game.Run(0.5);
        game.ExpectTidyText();
        game.Tap("Items Earned/Body/OK");
        game.Run(0.5);
    }
}
