/*
 * Translates SDL events into InputEvents and posts them to Input's queue, where they wait for the
 * next Input::BeginFrame. Mouse and fingers become the same touch events, with positions turned
 * from window or normalised coordinates into screen pixels. Text entry runs the other way:
 * SyncTextEntry reads what Input wants and switches SDL to match.
 */
#include "platform/input/SdlInput.h"

#include <memory>

#include <SDL.h>

#include "platform/input/Input.h"

namespace {

using Kind = InputEvent::Kind;

// The mouse's number among the fingers. It must differ from the numbers of real fingers, because
// Input tells held touches apart by number alone.
constexpr int mouseFinger = -1;

// Several codes may lead to one Key, as Escape and the phone's back key do. A code without a row
// posts no key event. The codes follow the keyboard layout, so Key::a is the key that types A,
// wherever it sits.
constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::back},
                                                {SDLK_AC_BACK, Key::back},
                                                {SDLK_RETURN, Key::enter},
                                                {SDLK_KP_ENTER, Key::enter},
                                                {SDLK_BACKSPACE, Key::backspace},
                                                {SDLK_DELETE, Key::erase},
                                                {SDLK_TAB, Key::tab},
                                                {SDLK_SPACE, Key::space},
                                                {SDLK_LEFT, Key::left},
                                                {SDLK_RIGHT, Key::right},
                                                {SDLK_UP, Key::up},
                                                {SDLK_DOWN, Key::down},
                                                {SDLK_HOME, Key::home},
                                                {SDLK_END, Key::end},
                                                {SDLK_a, Key::a},
                                                {SDLK_d, Key::d},
                                                {SDLK_e, Key::e},
                                                {SDLK_j, Key::j},
                                                {SDLK_k, Key::k},
                                                {SDLK_l, Key::l},
                                                {SDLK_s, Key::s},
                                                {SDLK_u, Key::u},
                                                {SDLK_w, Key::w},
                                                {SDLK_x, Key::x},
                                                {SDLK_z, Key::z}};

void PostKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Pasting arrives as ordinary text, so a receiver need not tell it from typing. V has no row
    // in the table, so the shortcut posts no key event besides.
    if (down && event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL) {
        // SDL hands over a buffer that must go back through SDL_free. The event takes its own copy
        // of the text before that happens.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) Input::Post({.kind = Kind::text, .text = pasted.get()});
    }
    for (const auto& [code, key] : keys) {
        if (code == event.keysym.sym) Input::Post({.kind = down ? Kind::keyDown : Kind::keyUp, .key = key});
    }
}

}  // namespace

void SdlInput::Post(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
    // SDL measures y downwards from the top, the game upwards from the bottom. On a screen of 800
    // by 600, the fraction (0.25, 0.25) becomes (200, 450).
    const auto onScreen = [&](Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * screenSize; };
    // SDL repeats the first finger as a mouse and, on a phone, the mouse as a finger.
    const auto postMouse = [&](Kind kind, Uint32 mouse, int x, int y) {
        if (mouse == SDL_TOUCH_MOUSEID) return;
        // Dividing by the window's size first makes the result independent of display density:
        // (200, 150) in a window of 800 by 600 is (0.25, 0.25), which is (400, 900) on a screen of
        // 1600 by 1200.
        Input::Post({.kind = kind, .finger = mouseFinger, .position = onScreen(Vec2(x, y) / windowSize)});
    };
    const auto postFinger = [&](Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        if (touch.touchId == SDL_MOUSE_TOUCHID) return;
        // SDL already gives finger positions as fractions of the window, so its size plays no part
        // here.
        Input::Post(
            {.kind = kind, .finger = static_cast<int>(touch.fingerId), .position = onScreen({touch.x, touch.y})});
    };

    switch (event.type) {
        case SDL_FINGERDOWN: postFinger(Kind::touchDown); break;
        case SDL_FINGERMOTION: postFinger(Kind::touchMove); break;
        case SDL_FINGERUP: postFinger(Kind::touchUp); break;
        // Posted with or without a button down; Input drops a move without a held touch but still
        // takes the pointer's position from it.
        case SDL_MOUSEMOTION: postMouse(Kind::touchMove, event.motion.which, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons post nothing, so they can neither begin nor end the mouse's touch.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            postMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::touchDown : Kind::touchUp, event.button.which,
                      event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            // The precise amounts keep fractions of a notch, which smooth wheels and touchpads
            // report.
            Input::Post({.kind = Kind::wheel,
                         .position = onScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY) / windowSize),
                         .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKey(event.key); break;
        case SDL_TEXTINPUT: Input::Post({.kind = Kind::text, .text = event.text.text}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post({.kind = Kind::focusLost});
            break;
    }
}

void SdlInput::SyncTextEntry() {
    // Acts only on a difference between the wish and SDL's state, so repeated calls do not restart
    // text input.
    if (Input::TextEntryWanted() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Input::TextEntryWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
}
