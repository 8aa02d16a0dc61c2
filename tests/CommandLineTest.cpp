/*
 * Checks the command-line parser on word lists built in memory: the defaults, the options with and
 * without values, the requests for help and version, and the errors.
 */
#include <gmock/gmock.h>

#include "CommandLine.h"

namespace {

// The words are the arguments alone, with no program name in front. The pointers lead into
// `words`, which dies on return, so the result has to own its text.
CommandLine Parse(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    return CommandLine::Parse(arguments);
}

}  // namespace

TEST(CommandLine, ReadsEachOptionAndNamesWhatItCannot) {
    const CommandLine plain = Parse({});
    EXPECT_EQ(plain.request, CommandLine::Request::play);
    EXPECT_EQ(plain.options.dataFolder, "");
    EXPECT_EQ(plain.options.firstScene, "Splash");
    EXPECT_FALSE(plain.timeFirstFrame);
    EXPECT_TRUE(Parse({"--time-first-frame"}).timeFirstFrame);

    const CommandLine chosen = Parse({"--data-dir", "/tmp/a b", "--service", "http://127.0.0.1:8750"});
    EXPECT_EQ(chosen.options.dataFolder, "/tmp/a b");
    EXPECT_EQ(chosen.options.serviceUrl, "http://127.0.0.1:8750");
    // The request for help counts even after another option and its value.
    EXPECT_EQ(Parse({"--data-dir", "x", "--help"}).request, CommandLine::Request::help);
    EXPECT_EQ(Parse({"--version"}).request, CommandLine::Request::version);

    const std::pair<std::vector<std::string>, std::string> mistakes[] = {
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--service"}, "--service needs a value"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"play"}, "unknown option play"},
    };
    for (const auto& [words, message] : mistakes) {
        // Each list must throw; the message may hold more than the text given here.
        EXPECT_THAT([&] { Parse(words); }, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(message)));
    }
}
