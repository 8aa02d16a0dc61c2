/*
 * Checks that JSON survives reading and writing with its order, number texts and float bits
 * intact, and that bad text is refused with its place.
 */
#include <bit>

#include <gmock/gmock.h>

#include "platform/core/Json.h"
#include "platform/core/Random.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, KeepsOrderAndLayout) {
    // The trailing zero of 2.50 must come back, so a number keeps its text as written.
    const std::string text = "{\n  \"z\": [\n    1,\n    2.50,\n    null\n  ],\n  \"a\": {},\n  \"é\\n\": true\n}";
    Json json = Json::Parse(text);
    EXPECT_EQ(json.DumpIndented(), text);
    // Replacing a value leaves its key where it was.
    json.Set("z", "500");
    json.Remove("a");
    EXPECT_EQ(json.Dump(), R"({"z":"500","é\n":true})");
    EXPECT_EQ(json["z"].AsInt(), 500);
    EXPECT_THROW(json["missing"]["deeper"].AsInt(), JsonError);
    EXPECT_THROW(Json(2.5).AsInt(), JsonError);
}

TEST(Json, FloatsComeBackBitForBit) {
    Random random(1);
    // The loop adds random bit patterns below that of infinity, so they are finite, positive and
    // never NaN.
    std::vector<float> values = {-0.0f, 1e-45f, INFINITY, 7.038531e-26f};
    while (values.size() < 2000) values.push_back(std::bit_cast<float>(random.Range(0, 0x7F800000)));
    for (const float value : values) {
        // Compares bits, because == would take -0.0 for 0.0.
        EXPECT_EQ(std::bit_cast<int>(Json::Parse(Json(value).Dump()).AsFloat()), std::bit_cast<int>(value));
    }
}

TEST(Json, BadTextIsReportedWithItsPlace) {
    EXPECT_THAT([] { Json::Parse("{\n  \"a\": 1,\n  oops\n}"); },
                ThrowsMessage<JsonError>(HasSubstr("line 3, column 3")));
    // Nesting has a limit, so hostile depth ends in an error instead of exhausting the stack.
    EXPECT_THAT([] { Json::Parse(std::string(100'000, '[')); }, ThrowsMessage<JsonError>(HasSubstr("deep")));
    for (const char* text : {"", "{\"a\": 1", "1 2", "1e999"}) EXPECT_FALSE(Json::TryParse(text)) << text;
    // A byte that is not valid UTF-8 must still be written as text that can be read.
    EXPECT_TRUE(Json::TryParse(Json("broken \xFF text").Dump()));
}
