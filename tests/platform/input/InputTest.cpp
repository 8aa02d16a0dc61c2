/*
 * Posts made-up SDL events and checks the state that Input shows for a frame. Events gather until
 * Input::BeginFrame, which turns them into touches, key states and presses for that frame. The
 * state is shared by the whole process, so the fixture resets it after each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

namespace {

class InputTest : public testing::Test {
protected:
    void TearDown() override { Input::Reset(); }

    // The window measures 640 by 360 and the screen twice that in pixels, so mouse positions are
    // doubled, and y is turned to count from the bottom.
    static void Send(const SDL_Event& event) { SdlInput::Post(event, {640, 360}, {1280, 720}); }
    // SDL gives finger positions as fractions of the window, not as pixels.
    static void Finger(Uint32 type, int finger, float x, float y) {
        Send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
    }
    static void Mouse(Uint32 type, Uint32 mouse = 0) {
        Send({.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = 100, .y = 60}});
    }
    static void Keyboard(Uint32 type, SDL_Keycode code) { Send({.key = {.type = type, .keysym = {.sym = code}}}); }
};

TEST_F(InputTest, FingersAreFollowedApartAndNotRepeatedAsAMouse) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    // SDL repeats touches as mouse events under this id; counting them would double the finger.
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
    Input::BeginFrame();
    Finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.75f);
    Input::BeginFrame();

    ASSERT_EQ(Input::Touches().size(), 2u);
    // Where the finger was lifted: 0.5 * 1280 = 640 and (1 - 0.75) * 720 = 180.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(640, 180));
    EXPECT_TRUE(Input::Touches()[0].ended && !Input::Touches()[0].began);
    EXPECT_TRUE(Input::Touches()[1].began && !Input::Touches()[1].ended);

    // An ended touch is shown for one frame and then dropped.
    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].finger, 8);
}

TEST_F(InputTest, AClickWithinOneFrameIsATouchInScreenPixels) {
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
    Mouse(SDL_MOUSEBUTTONDOWN);
    Mouse(SDL_MOUSEBUTTONUP);
    Input::BeginFrame();

    // The motion with no button down counts for nothing, leaving the press and the release.
    EXPECT_EQ(Input::Events().size(), 2u);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::Touches()[0].began && Input::Touches()[0].ended);
    // 100 * 2 = 200 across and 720 - 60 * 2 = 600 up.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(200, 600));
}

TEST_F(InputTest, BackComesOnceAPressFromEitherKey) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Keyboard(SDL_KEYDOWN, code);
        Input::BeginFrame();
        EXPECT_TRUE(Input::BackPressed());
        // A second key-down without a release is a repeat of the held key, not a new press.
        Keyboard(SDL_KEYDOWN, code);
        Keyboard(SDL_KEYUP, code);
        Input::BeginFrame();
        EXPECT_FALSE(Input::BackPressed());
    }
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    Keyboard(SDL_KEYDOWN, SDLK_LEFT);
    Mouse(SDL_MOUSEBUTTONDOWN);
    Input::BeginFrame();
    EXPECT_EQ(Input::Horizontal(), -1);

    // The releases may go to another window, so losing focus must stand in for them.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Input::BeginFrame();
    EXPECT_EQ(Input::Horizontal(), 0);
    EXPECT_TRUE(Input::Touches()[0].ended);
}

}  // namespace
