#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "harness/PlayTest.h"

/// A player who does anything at all: taps whatever is within reach, drags and swipes over towers and anywhere else,
/// waits, sends the game to the background, quits and comes back, sometimes days later, and meets a publisher that
/// misbehaves in every way the sandbox can. The same seed always gives the same run.
///
/// The shipped game is played, tutorials and all. `MARCHLINE_SEED`, `MARCHLINE_SEEDS` and `MARCHLINE_FRAMES` choose
/// the first seed, how many follow it and how long each plays; see docs/reliability.md.
class RandomPlay : public PlayTest {
protected:
    /// Plays one run and checks after every move that nothing was logged as an error, the gold is not negative and
    /// the game still runs. A failure names the seed and the last moves.
    void PlayAtRandom(std::uint64_t seed, int frames, bool fromAdvancedSave);
    /// From wherever the run stopped, taps the way to the main screen and into a battle, as a player would.
    void GoHomeAndFight();

private:
    /// A new start of the game, on a publisher that misbehaves as the dice say.
    void Relaunch();
    void Move();
    void Check();
    void Note(std::string move);
    std::string Story() const;

    void TapSomething();
    void DragBetweenTowers();
    void Scribble();
    void Background();
    /// Orders one attack that could win the battle; false when there is none to order now.
    bool Attack();
    /// Cuts a link between two of our towers where a tower has no exit left; false when there is none.
    bool FreeAnExit(const playtest::GameState& state);

    std::uint64_t _seed = 0;
    std::mt19937_64 _dice;
    std::deque<std::string> _moves;  ///< The last few, to say how a failure came about.
    long _frames = 0;                ///< Over every start of this run.
};
