/*
 * Turns rows of the level tables into the property maps that towers fight with. The player has one
 * lasting record for each troop, which `SetPlayerProperty` must have made before
 * `GetPlayerProperty` asks for it. The other groups' values are thrown away and rebuilt together
 * by `SetAIProperty`.
 */
#include "battle/state/BattleServices.h"
#include "config/tables/AIRolePropertyConfig.h"
#include "config/tables/ConfigService.h"
#include "config/tables/PlayerRolePropertyConfig.h"
#include "data/PlayerDataServices.h"

using namespace Pellory;

namespace {

Properties PropertiesOf(const TroopValues& row, RoleType troop) {
    return BattleServices::GetProperty(row.KeysOf(troop), row.ValuesOf(troop));
}

}  // namespace

Properties BattleServices::GetProperty(const std::vector<int>& keys, const std::vector<float>& values) {
    Properties properties;
    // The two lists are read in parallel: `values` must be at least as long as `keys`, or `at`
    // throws. Surplus values are ignored, and for a repeated key the last value wins.
    for (std::size_t index = 0; index < keys.size(); ++index) {
        properties[static_cast<PropertyType>(keys[index])] = values.at(index);
    }
    return properties;
}

void BattleServices::SetPlayerProperty(RoleType roleType, int level) {
    // Only `kCombinedLevel` is translated; any other number picks the table row as it stands.
    if (level == kCombinedLevel) level = PlayerDataServices::Instance().GetRoleCombineLevel(roleType);
    if (!playerProperty.contains(roleType)) playerProperty[roleType] = std::make_shared<PropertyData>();
    playerProperty.at(roleType)->SetData(PropertiesOf(Tables().At<PlayerRolePropertyConfig>(level), roleType));
}

std::shared_ptr<const PropertyData> BattleServices::GetPlayerProperty(RoleType roleType) const {
    return playerProperty.at(roleType);
}

void BattleServices::SetAIProperty(const std::vector<int>& groupKey, const std::vector<int>& level) {
    allAIProperty.clear();
    for (std::size_t index = 0; index < groupKey.size(); ++index) {
        // `level` runs parallel to `groupKey`, so a shorter `level` throws here, after the old
        // values have been cleared.
        const auto& row = Tables().At<AIRolePropertyConfig>(level.at(index));
        auto& troops = allAIProperty[static_cast<GroupType>(groupKey[index])];
        for (const RoleType troop : kTroopTypes) troops[troop] = PropertiesOf(row, troop);
    }
}

const Properties& BattleServices::GetAIProperty(GroupType groupType, RoleType roleType) const {
    const auto* troops = allAIProperty.Find(groupType);
    // The warning has to come first, since the lookup below throws in both cases: no such group,
    // or no such troop in it.
    if (!troops || !troops->contains(roleType))
        engine::LogWarning("查看levelinfo配置文件:\n{}:{}", groupType, roleType);
    return allAIProperty.at(groupType).at(roleType);
}
