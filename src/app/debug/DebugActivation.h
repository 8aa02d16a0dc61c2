#pragma once

/// The tools of the game's makers and testers.
class DebugActivation {
public:
    /// Whether the player is a tester: her backend id stands in a recipient list of the mails "tester_muffin" or
    /// "exclusion". Never without a record or a backend id.
    static bool CheckTester();

    /// Makes `CheckTester` answer false, to see the game as a player does.
    static inline bool forceNotTester = false;
};
