/*
 * Logs messages at two levels and checks which of them the console keeps and shows. Lines gather
 * at each step while the popup is hidden, and the label is filled once the console opens.
 */
#include "platform/ui/Label.h"
#include "platform/ui/LogConsole.h"
#include "support/Game.h"

using LogConsoleTest = BareGameTest;

TEST_F(LogConsoleTest, GathersLinesWhileHiddenAndShowsTheNewestWhenOpen) {
    const Ref<LogConsole> console = game.SpawnXml(R"(<Canvas name="Console">
                                                       <LogConsole text="#Lines" lowestLevel="warning" />
                                                       <Panel name="Popup" active="false"><Label name="Lines" /></Panel>
                                                     </Canvas>)")
                                        ->GetComponent<LogConsole>();
    const Ref<Label> text = console->Self().At("Popup/Lines").GetComponent<Label>();
    Log::Info("too slight to list");
    Log::Warning("the first warning");
    game.Step();
    // The info message lies below the lowest level, so just the warning is kept.
    ASSERT_EQ(console->Lines().size(), 1);
    EXPECT_EQ(text->Text(), "");

    console->Toggle();
    EXPECT_TRUE(console->IsShown());
    // Opening fills the label at once, with no step in between.
    EXPECT_EQ(text->Text(), "warning: the first warning");
    // Together with the first warning this makes one line more than the console holds, so the
    // oldest drops out.
    for (size_t i = 1; i <= LogConsole::mostLines; ++i) Log::Warning("warning {}", i);
    game.Step();
    EXPECT_EQ(console->Lines().size(), LogConsole::mostLines);
    EXPECT_THAT(text->Text(), testing::Not(testing::HasSubstr("the first warning")));
    EXPECT_THAT(text->Text(), testing::EndsWith(fmt::format("warning: warning {}", LogConsole::mostLines)));

    console->Clear();
    EXPECT_EQ(text->Text(), "");
    console->Toggle();
    EXPECT_FALSE(console->Self().At("Popup").IsActive());
}
