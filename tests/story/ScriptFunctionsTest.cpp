/*
 * Runs the operations that a row's functionName cell calls and checks what they do to the name
 * plate, the portraits, the pictures and the order of lines. A cell lists calls separated by
 * commas, with arguments in square brackets separated by semicolons, and functionDelay holds
 * seconds to wait. Each test serves such rows, opens the conversation and usually steps through it
 * with Next. Effects belong to the line being shown, so they are read before the tap that leaves
 * it.
 */
#include "app/navigation/LoadingScreen.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "story/StoryTest.h"

namespace {

class ScriptFunctions : public StoryTest {
protected:
    static std::string Name() { return Part("Interface/Message Box/Name Plate/Name").GetComponent<Label>()->Text(); }
    // The scene counts its places from 1 while scripts count from 0, so MoveActor[1;...] moves
    // Slot(2).
    static Image& Slot(int k) { return *Part(fmt::format("Screen/Portraits/Slot {}", k)).GetComponent<Image>(); }
    static float SlotX(int k) { return Slot(k).Self().LocalPosition().x; }
};

}  // namespace

TEST_F(ScriptFunctions, ACellCallsItsOperationWithDefaultsAndABadCellDropsOnlyWhatFollowsIt) {
    // The way a call is written decides how it is taken. Wobble has brackets, so it is looked up
    // as an operation and reported, while the bare Thunder is taken for an event and passed over
    // silently. A bare ShakeScreen matches an operation that needs brackets, which is an error.
    game.errors.Expect("Function \"Wobble\" not found");
    game.errors.Expect("write the brackets of ShakeScreen");
    game.errors.Expect("Sound not found: kazoo");
    game.errors.Expect("No event object Fireworks");
    // ChangeName stands last in both cells, so the name plate tells whether the list was carried
    // through to its end: it was in the first row, but not in the second.
    Serve({Row({{"conversationId", "Cells"},
                {"talkingActor", "Zod"},
                {"actors", "zod"},
                {"functionName", "Wobble[3],Rain,Thunder,PlaySfx[kazoo],SetActiveEvent[Fireworks],ChangeName[Stranger]"},
                {"messageEN", "One."}}),
           Row({{"talkingActor", "Zod"},
                {"actors", "zod"},
                {"functionName", "ShakeScreen,ChangeName[Nobody]"},
                {"messageEN", "Two."}})});
    Play("Cells");
    // An unknown operation, sound or event object is named and passed over; an event of the scene runs; an unknown
    // event does nothing.
    EXPECT_EQ(Name(), "Stranger");
    EXPECT_TRUE(Part("Screen/Event Objects/Rain").IsActive());
    Next();
    // A bare name of an operation with parameters fails, and the line's later cells are dropped.
    EXPECT_EQ(Name(), "Zod");
    EXPECT_TRUE(game.Sees("Two."));
}

TEST_F(ScriptFunctions, SkipMovesTheNextAdvanceForwardOrBack) {
    std::vector<Json> rows{Row({{"conversationId", "Jumps"}, {"talkingActor", "Zod"}, {"messageEN", "Line 0"}})};
    for (const char* line : {"Line 1", "Line 2", "Line 3", "Line 4", "Line 5", "Line 6", "Line 7"})
        rows.push_back(Row({{"talkingActor", "Zod"}, {"messageEN", line}}));
    rows[1].Set("functionName", "Skip[2]");
    rows[4].Set("functionName", "Skip[-1]");
    Serve(std::move(rows));
    Play("Jumps");
    Next();
    EXPECT_EQ(Player().DialogueIndex(), 1);
    Next();
    EXPECT_EQ(Player().DialogueIndex(), 4);
    Next();
    EXPECT_EQ(Player().DialogueIndex(), 4) << "a step back shows the same line again";
    EXPECT_TRUE(game.Sees("Line 4"));
}

TEST_F(ScriptFunctions, ANameChangeAfterItsDelayHoldsForOneMoreLine) {
    Serve({Row({{"conversationId", "Names"},
                {"talkingActor", "Zod"},
                {"functionName", "ChangeName[Stranger]"},
                {"functionDelay", "2"},
                {"messageEN", "Who goes there?"}}),
           Row({{"talkingActor", "Zod"}, {"messageEN", "Still me."}}),
           Row({{"talkingActor", "Zod"}, {"messageEN", "Me again."}})});
    Play("Names");
    // The short line is typed out well within the delay of two seconds, so the old name is still
    // up.
    EXPECT_EQ(Name(), "Zod");
    game.Run(2.1);
    EXPECT_EQ(Name(), "Stranger");
    Next();
    // A change without a delay is gone by the next line, but one that came after its delay lasts
    // through this line as well.
    EXPECT_EQ(Name(), "Stranger");
    Next();
    EXPECT_EQ(Name(), "Zod");
}

TEST_F(ScriptFunctions, PortraitsMoveFromTheirPlaceAndBack) {
    Serve({Row({{"conversationId", "Moves"},
                {"talkingActor", "Zod"},
                {"actors", "vovev,zod"},
                {"functionName", "MoveActor[1;0;-300]"},
                {"messageEN", "Over there."}}),
           Row({{"talkingActor", "Zod"},
                {"actors", "vovev,zod"},
                {"functionName", "MoveActor[1;-300;0;0.5]"},
                {"messageEN", "And back."}})});
    DialogueSystem::PlayConversation("Moves");
    Journeys::AwaitScene(game, "Dialogue");
    // Slot 1 of the script is the second place, whose home is the middle.
    game.Run(1.2);
    // The arguments are the place, the x to start from, the x to reach and, if given, the seconds
    // to take. This first move relies on the default time; the second names 0.5 s, so 0.6 s is
    // enough for it. The neighbour in Slot(1) must not move.
    EXPECT_NEAR(SlotX(2), -300, 1);
    EXPECT_NEAR(SlotX(1), -380, 1);
    Next();
    game.Run(0.6);
    EXPECT_NEAR(SlotX(2), 0, 1);
}

TEST_F(ScriptFunctions, PicturesThatAreMissingAreNamedAndHoldNothingUp) {
    game.errors.Expect("Sprite not found: nowhere");
    Serve({Row({{"conversationId", "Pictures"},
                {"talkingActor", "Zod"},
                {"functionName", "ShowImage[medkit;0;100;1.5;paper],ChangeCG[nowhere;false]"},
                {"messageEN", "Look."}}),
           Row({{"talkingActor", "Zod"}, {"functionName", "HideImage[PAPER]"}, {"messageEN", "Gone."}})});
    Play("Pictures");
    // The template for shown pictures is itself a child of "Screen" with a matching name, so one
    // picture on show counts as two.
    const auto shown = [] {
        int count = 0;
        for (const Ref<SceneObject>& child : Part("Screen").Children())
            count += child->Name().starts_with("Shown Image");
        return count;
    };
    EXPECT_EQ(shown(), 2);
    // A sprite that is not found must not leave a load pending. HideImage then finds its picture
    // by the last argument of ShowImage, whatever the case: "PAPER" matches "paper".
    EXPECT_EQ(LoadingScreen::PendingLoads(), 0);
    Next();
    game.Run(1);
    EXPECT_EQ(shown(), 1) << "only the template is left";
}

TEST_F(ScriptFunctions, TheSpeakerIsLitAndNamesJoinedByAnAmpersandLightEveryone) {
    Serve({Row({{"conversationId", "Light"},
                {"talkingActor", "Zod"},
                {"actors", "vovev,zod,rado"},
                {"messageEN", "Me."}}),
           Row({{"talkingActor", "Vovev & Zod"}, {"actors", "vovev,zod"}, {"messageEN", "Us!"}})});
    Play("Light");
    // Zod speaks from the second place and keeps full white, while the two silent neighbours go to
    // half grey.
    EXPECT_EQ(Slot(1).GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Slot(2).GetColor(), Color::White());
    EXPECT_EQ(Slot(3).GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    // The animated portrait takes the slot's grey through its tint, whose neutral is half.
    game.Run(0.3);
    const Ref<SortingGroup> rig = Slot(1).Self().GetComponentInChildren<SortingGroup>();
    ASSERT_TRUE(rig);
    EXPECT_NEAR(rig->Tint().r, 0.5f, 1e-4);
    Next();
    // The speaker's cell is split at the ampersand, so both names count as speaking and neither
    // portrait is dimmed.
    EXPECT_EQ(Slot(1).GetColor(), Color::White());
    EXPECT_EQ(Slot(2).GetColor(), Color::White());
    EXPECT_EQ(Slot(3).Alpha(), 0) << "a slot that the line leaves empty";
    game.Run(0.3);
    // The hidden slot passes its zero alpha on to the animated portrait under it, which would
    // otherwise stay visible.
    EXPECT_NEAR(Slot(3).Self().GetComponentInChildren<SortingGroup>()->Tint().a, 0, 1e-4);
    EXPECT_EQ(LoadingScreen::PendingLoads(), 0);
}

TEST_F(ScriptFunctions, AFirstLineThatWaitsShowsNoPortraitPlaceBeforeItsPortraits) {
    Serve({Row({{"conversationId", "Pause"},
                {"talkingActor", "Zod"},
                {"actors", "zod"},
                {"functionName", "Wait[1.5]"},
                {"messageEN", "Hush."}})});
    // Play would return only after the pause and the typing, and this test looks at the scene
    // during the pause.
    DialogueSystem::PlayConversation("Pause");
    Journeys::AwaitScene(game, "Dialogue");
    ASSERT_EQ(Player().DialogueIndex(), 0);
    ASSERT_TRUE(Player().IsTyping()) << "the line waits for the box";
    for (int k = 1; k <= 3; ++k) {
        // The empty part is the slot itself; the others are the images nested in it, such as "Slot
        // 1/Expression/Mask". Each has its own alpha, so each must be clear before a portrait is
        // there to fill it.
        for (const char* part : {"", "/Expression", "/Expression/Mask"}) {
            EXPECT_EQ(Part(fmt::format("Screen/Portraits/Slot {}{}", k, part)).GetComponent<Image>()->Alpha(), 0)
                << k << part;
        }
    }
    AwaitTyped();
    EXPECT_EQ(Slot(1).Alpha(), 1);
}
