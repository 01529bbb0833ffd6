#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// A player who knows nothing and does what the tutorial shows: taps what is framed, draws what the hand draws, and
/// presses the handbook's button. Call `Follow` before each move of your own.
class Newcomer {
public:
    explicit Newcomer(Driver& game) : _game(game) {}

    /// Whether the tutorial has the screen, even if only to make the player watch.
    static bool IsBeingTaught();
    /// Does the one thing that the tutorial asks for at this moment; false, with no frame run, when it asks nothing.
    bool Follow();
    /// Follows and waits for as long as the tutorial has the screen; throws when that is longer than `seconds`.
    void FollowThrough(double seconds = 60);

private:
    Driver& _game;
};

}  // namespace playtest
