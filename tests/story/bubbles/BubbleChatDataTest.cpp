/*
 * Checks the table of hero bubbles and the bubble that speaks from it. The fixture spawns one
 * bubble with a text and a face, and its tests ask for lines by key, let time pass and look
 * whether the bubble still shows. A bubble that is showing refuses another line here, so tests
 * return it to normal and wait a moment before asking again.
 */
#include "app/language/LanguageController.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "story/bubbles/BubbleChat.h"
#include "story/bubbles/BubbleChatData.h"
#include "support/Game.h"

using BubbleChats = HubTest;

TEST_F(BubbleChats, AreReadByHeroAtTheStartWithTheirTextsAndFaces) {
    const BubbleChatData& vovev = BubbleChatData::allBubbleChatData.At("vovev");
    const BubbleChatData::ChatStruct& pat = vovev.chatStructs.At("pat");
    // The message is a key and not the words themselves; LanguageController turns it into the text
    // of the current language.
    EXPECT_EQ(pat.message, "bubble vovev pat");
    EXPECT_EQ(pat.expressionString, "shy");
    EXPECT_FALSE(pat.expression);
    EXPECT_EQ(LanguageController::GetText(pat.message), "Hehe, that tickles!");
    EXPECT_EQ(BubbleChatData::allBubbleChatData.size(), 6) << "the five heroes and the old raccoon";
}

namespace {

/// A hero's bubble over her still face.
class Bubbles : public HubTest {
protected:
    // The attribute waitUntilNormal makes a busy bubble refuse new lines, on which the tests below
    // rely. The short run at the end lets the component start before it is used.
    Bubbles() {
        bubble = game.SpawnXml(R"(<Canvas name="Screen">
              <Panel name="Hero" size="300">
                <BubbleChat characterName="Vovev" message="#Bubble/Text" expression="#Face" waitUntilNormal="true" />
                <Image name="Face" />
                <Image name="Bubble" sprite="art/ui/frames/card" size="300 100"><Label name="Text" /></Image>
              </Panel>
            </Canvas>)")
                     ->At("Hero")
                     .GetComponent<BubbleChat>();
        game.Run(0.1);
    }

    bool Shows() const { return bubble->IsShowing(); }

    Ref<BubbleChat> bubble;
};

}  // namespace

TEST_F(Bubbles, ALineStaysLongEnoughToReadAndABusyBubbleRefusesAnother) {
    EXPECT_FALSE(Shows());
    EXPECT_TRUE(bubble->Chat("idle 1", false));
    EXPECT_TRUE(game.Sees("Who wants seconds?"));
    const Ref<Image> face = World::Find("Screen/Hero/Face")->GetComponent<Image>();
    EXPECT_EQ(face->GetSprite()->Name(), "happyEyes");
    EXPECT_FALSE(bubble->Chat("pat", false)) << "it waits until normal";
    // 47 letters at 0.03 s are under the two seconds that every bubble stays.
    game.Run(1.8);
    EXPECT_TRUE(Shows());
    // This brings the total to 2.4 s, past the two-second minimum with some room for the bubble to
    // close.
    game.Run(0.6);
    EXPECT_FALSE(Shows());

    // A permanent face stays until it is let go.
    EXPECT_TRUE(bubble->Chat("pat", true));
    game.Run(5);
    EXPECT_TRUE(Shows());
    bubble->ToNormal();
    game.Run(0.5);
    EXPECT_FALSE(Shows());
}

TEST_F(Bubbles, ARandomLineNeverRepeatsTheLastOneWhenThereIsAnother) {
    // With two lines to choose from, barring the last one leaves only the other, so the second
    // draw of a round is settled by the first. Six rounds make it unlikely that an unrestricted
    // random pick would pass.
    for (int draw = 0; draw < 6; ++draw) {
        bubble->ToNormal();
        game.Run(0.5);
        ASSERT_TRUE(bubble->Chats({"pat", "thank you"}));
        const std::string said = game.Sees("Hehe, that tickles!") ? "pat" : "thank you";
        bubble->ToNormal();
        game.Run(0.5);
        ASSERT_TRUE(bubble->Chats({"pat", "thank you"}));
        EXPECT_NE(game.Sees("Hehe, that tickles!") ? "pat" : "thank you", said);
    }
    bubble->ToNormal();
    game.Run(0.5);
    // A list of one has no other line to turn to, so it must be accepted even if that line was the
    // last one said.
    EXPECT_TRUE(bubble->Chats({"thank you"}));
}

TEST_F(Bubbles, IdleChatterSaysAnIdleLineAndAnotherAWhileAfterItCloses) {
    bubble->Self().AddComponent<GameplayBubbleChat>();
    game.Run(0.2);
    EXPECT_TRUE(Shows());
    game.RunUntil("the first line to close", [&] { return !Shows(); });
    // Counted from the moment the line closed, 2.5 s fall inside the gap of three seconds, and the
    // further second makes 3.5 s, by which time the next line is up.
    game.Run(2.5);
    EXPECT_FALSE(Shows()) << "three seconds pass in between";
    game.Run(1);
    EXPECT_TRUE(Shows());
}
