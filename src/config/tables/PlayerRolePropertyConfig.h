#pragma once

#include <optional>

#include "config/tables/ConfigService.h"
#include "config/tables/TroopValues.h"

namespace Pellory {

/// The fight values of the player's soldiers at the level `Id`, which is the troop's level plus its skin bonus.
struct PlayerRolePropertyConfig : Row<PlayerRolePropertyConfig>, TroopValues {
    int UpgradeCoins = 0;  ///< The price of reaching this level.
};
BOOST_DESCRIBE_STRUCT(PlayerRolePropertyConfig, (TroopValues), (UpgradeCoins))

/// The player's troop levels, with the rules of buying one.
class PlayerRolePropertyConfigCategory : public Category<PlayerRolePropertyConfig> {
public:
    /// The last rows are reached only with skins.
    static constexpr int kBonusLevels = 30;

    /// The highest troop level. Gold buys levels only below it.
    static int LevelBound();
    /// What the level after `troopLevel` costs; nothing when gold cannot buy it.
    static std::optional<int> UpgradePrice(int troopLevel);
    /// Whether any troop can be upgraded with the gold at hand.
    static bool CheckCanUpGrade();
};

}  // namespace Pellory
