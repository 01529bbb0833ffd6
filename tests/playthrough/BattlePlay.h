#pragma once

#include "harness/PlayTest.h"

/// Battles by the small rules, played with real touches. All three levels are this field, on which the way from 1 to 4
/// crosses an obstacle and that from 1 to 5 a hole:
///
///           2
///     5           4
///        ~     #
///     3     1
class BattlePlay : public PlayTest {
protected:
    static constexpr int kHome = 1, kFoe = 2, kFlank = 3, kBehindObstacle = 4, kBehindHole = 5;

    BattlePlay();

    /// Changes the field's towers or sides: only the members that `json` names.
    void Arrange(std::string_view json);
    /// Starts the game and enters the battle of that level.
    void Fight(int level = 10001);
    /// Ends the battle by the cheat, and waits for the result window.
    void Decide(bool isWon);
    void AwaitMainScreen();

    playtest::TowerState Tower(int id) const { return Game.State().Tower(id); }
    static engine::Vec2 FootOf(int tower) { return playtest::OnScreen(playtest::TowerPosition(tower)); }
    /// By how much a tower's count changes in so many seconds.
    int GrowthOf(int tower, double seconds);
    int Gold() const { return Game.State().gold; }
};
