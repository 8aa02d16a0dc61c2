#pragma once

#include <string>

#include "platform/core/Math.h"

/// The keys that the game knows. `back` is both Escape and the phone's back key; `erase` deletes forwards.
enum class Key { back, enter, backspace, erase, tab, space, left, right, up, down, home, end, a, d, e, j, k, l, s, u, w, x, z };

/// One thing that the player did. Positions are screen pixels from the bottom left corner.
struct InputEvent {
    enum class Kind { touchDown, touchMove, touchUp, wheel, keyDown, keyUp, text, focusLost };

    Kind kind = Kind::touchDown;
    /// Tells the fingers that are down apart; the mouse is one of them.
    int finger = 0;
    Vec2 position;
    /// Notches turned, positive away from the player and to the right.
    Vec2 wheel;
    Key key = Key::back;
    /// What was typed or pasted, in UTF-8.
    std::string text;
};
