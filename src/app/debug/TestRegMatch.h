#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Tries the choice markup of the conversations on a text, and logs what it finds.
class TestRegMatch final : public Component {
public:
    static void Describe(Type<TestRegMatch>& type);

    /// Each choice mark with the word after it.
    void Test();
    /// Each choice with its number and its text, and the text without them.
    void Coba();

private:
    std::string testText;
};
