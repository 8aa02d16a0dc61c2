/*
 * Shows labels with one flaw each beside a sound one and checks that the reader reports just the
 * flawed ones, in the order of the markup.
 */
#include "platform/ui/UiFixture.h"
#include "support/ScreenReader.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Reading = UiFixture;

TEST_F(Reading, UntidyTextIsReported) {
    Show(R"(<Label name="Fine" anchor="top-left" text="Fine" />
            <Label name="Tiny" anchor="top" text="Tiny" scale="0.5" />
            <Label name="Long" anchor="left" size="60 30" text="Far too long for its box" />
            <Label name="Edge" anchor="right" position="20 0" text="Over the edge" />
            <Label name="One" text="One" /><Label name="Two" text="Two" position="10 5" />)");
    // Half scale brings the label to 12 pixels. An overlap is reported once, on the later label.
    EXPECT_THAT(ScreenReader().Problems(),
                ElementsAre(HasSubstr("Tiny) is only 12.0 px"), HasSubstr("Long) does not fit"),
                            HasSubstr("Edge) is cut off"), HasSubstr("Two) overlaps \"One\"")));
}
