#pragma once

namespace Pellory {
struct LevelInfoConfig;
}

/// The level by whose gold the rewards are measured.
class CurrentLevel {
public:
    virtual ~CurrentLevel() = default;

    /// The row of the level that was loaded last.
    virtual const Pellory::LevelInfoConfig& CurrentLevelRow() = 0;
    /// The gold of the level to play next.
    virtual int GetCurLevelGoldReward() = 0;
};
