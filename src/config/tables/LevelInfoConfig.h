#pragma once

#include <vector>

#include "config/tables/ConfigService.h"

namespace Pellory {

/// A level. The rows stand in the order of play.
struct LevelInfoConfig : Row<LevelInfoConfig> {
    int LevelIndex = 0;           ///< The number that the player sees.
    int LevelConfigId = 0;        ///< Its layout.
    std::vector<int> HaveGroup;   ///< The `GroupType` of each computer side,
    std::vector<int> GroupLevel;  ///< and its `AIRolePropertyConfig` row.
    int Coins = 0;
    std::vector<int> LostTips;  ///< First the `RoleType` to recommend after a loss.
    std::vector<int>
        Upgrades;  ///< The chance in 100 of an advert upgrade offer, and one more than the levels it gives.
    std::vector<int> EnemyColor;  ///< The groups that stand in for the layout's computer sides.
};
BOOST_DESCRIBE_STRUCT(LevelInfoConfig, (),
                      (LevelIndex, LevelConfigId, HaveGroup, GroupLevel, Coins, LostTips, Upgrades, EnemyColor))

using LevelInfoConfigCategory = Category<LevelInfoConfig>;

/// Where a new player starts: the id of a row and of a layout.
inline constexpr int kFirstLevelId = 10001;

}  // namespace Pellory
