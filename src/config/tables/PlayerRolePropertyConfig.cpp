/*
 * Works out from the table's row count and the player's gold which troop levels can still be
 * bought.
 */
#include "config/tables/PlayerRolePropertyConfig.h"

#include "config/ports/PlayerMeans.h"
#include "framework/Port.h"

namespace Pellory {

int PlayerRolePropertyConfigCategory::LevelBound() {
    return static_cast<int>(Tables().GetAll<PlayerRolePropertyConfig>().size()) - kBonusLevels;
}

std::optional<int> PlayerRolePropertyConfigCategory::UpgradePrice(int troopLevel) {
    // With 130 rows the bound is 100: level 98 gets the price in row 99, while level 99 gets none.
    if (troopLevel + 1 >= LevelBound()) return std::nullopt;
    return Tables().At<PlayerRolePropertyConfig>(troopLevel + 1).UpgradeCoins;
}

bool PlayerRolePropertyConfigCategory::CheckCanUpGrade() {
    PlayerMeans& player = Port<PlayerMeans>::Get();
    return std::ranges::any_of(kTroopTypes, [&](RoleType troop) {
        const std::optional<int> price = UpgradePrice(player.GetRoleLevel(troop));
        return price && player.GoldAtHand() >= *price;
    });
}

}  // namespace Pellory
