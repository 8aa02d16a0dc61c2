/*
 * Runs two regular expressions over the test text and logs the matches, each from its own action.
 * Neither changes the text.
 */
#include "app/debug/TestRegMatch.h"

#include <regex>

#include "app/log/MyLog.h"

void TestRegMatch::Describe(Type<TestRegMatch>& type) {
    type.Field("testText", &TestRegMatch::testText);
    type.Action("Test", &TestRegMatch::Test);
    type.Action("Coba", &TestRegMatch::Coba);
}
REGISTER_TYPE(TestRegMatch);

void TestRegMatch::Test() {
    // The word ends at the first space: "<choice,1>Go on" logs "<choice,1>Go".
    const std::regex mark(R"(<choice,\d+>\w+)");
    for (std::sregex_iterator match(testText.begin(), testText.end(), mark), end; match != end; ++match)
        MyLog::Log(match->str());
}

// A choice's text runs up to the next mark or the end, so "<choice,1>Go on<choice,2>Stay" logs "1
// Go on" and "2 Stay".
void TestRegMatch::Coba() {
    // Standard regular expressions have no lookbehind, but this lookahead they do have.
    const std::regex choice(R"(<choice,(\d+)>(.+?(?=<choice,\d+>|$)))");
    std::string matched;
    for (std::sregex_iterator match(testText.begin(), testText.end(), choice), end; match != end; ++match) {
        MyLog::Log((*match)[1].str() + " " + (*match)[2].str());
        matched += match->str() + "\n";
    }
    MyLog::Log("Matched strings: " + matched);
    // Only text before the first choice is left here: "Hi <choice,1>Go" gives "Hi ".
    MyLog::Log("Output string: " + std::regex_replace(testText, choice, ""));
}
