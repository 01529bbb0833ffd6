/*
 * Raises troop levels and counts the daily upgrades. The saved level is plain, while reads go to
 * an encoded copy, so a change must write both; InitRoleHideData rebuilds the copy from the save.
 * A raised level then goes to the fight values with the skin bonus, and to the achievements
 * without it.
 */
#include "config/Amounts.h"
#include "config/tables/PlayerRolePropertyConfig.h"
#include "data/PlayerDataServices.h"
#include "data/ports/AchievementProgress.h"
#include "data/ports/TroopStrength.h"
#include "data/ports/Wardrobe.h"
#include "framework/Port.h"
#include "framework/util/IdGenerate.h"

using namespace Pellory;
using TroopTable = PlayerRolePropertyConfigCategory;

void PlayerDataServices::InitRoleHideData() {
    _roleHideDatas.clear();
    for (const auto& [troop, record] : LocalRoleDatas.Value()) _roleHideDatas[troop] = EnCode(record.Level);
}

int PlayerDataServices::GetRoleLevel(RoleType roleType) {
    const int* hidden = _roleHideDatas.Find(roleType);
    return hidden ? UnCode(*hidden) : 1;
}

void PlayerDataServices::AddRoleLevel(RoleType roleType, int level) {
    const int raised = std::min(SaturatedSum(GetRoleLevel(roleType), level), TroopTable::LevelBound());
    auto& records = LocalRoleDatas.Value();
    if (!records.contains(roleType)) records[roleType].ID = IdGenerate::GenerateId();
    records[roleType].Level = raised;
    LocalRoleDatas.Save();
    // GetRoleCombineLevel reads this copy, so it must be current before the strength is set;
    // otherwise the troop would fight at its old level.
    _roleHideDatas[roleType] = EnCode(raised);

    Port<TroopStrength>::Get().SetPlayerProperty(roleType, GetRoleCombineLevel(roleType));
    SetAchievementLevel(roleType, raised);
}

int PlayerDataServices::GetRoleCombineLevel(RoleType roleType) {
    const int lastRow = TroopTable::LevelBound() + TroopTable::kBonusLevels;
    // The result stays below the sum of the two bounds: with 50 and 10 it is at most 59.
    return std::min(GetRoleLevel(roleType) + Port<Wardrobe>::Get().GetSkinAddition(roleType), lastRow - 1);
}

void PlayerDataServices::SetAchievementLevel(RoleType roleType, int level) {
    const AchievementType goal = roleType == RoleType::Cavalry   ? AchievementType::CavalryLevel
                                 : roleType == RoleType::Pikeman ? AchievementType::PikemanLevel
                                                                 : AchievementType::InfantryLevel;
    Port<AchievementProgress>::Get().SetAchievement(goal, static_cast<float>(level));
}

void PlayerDataServices::CheckUpgreadesCount() {
    auto& allowances = UpgreadesCount.Value();
    // Adds the missing allowances and keeps what is left of the others, whereas
    // RefreshUpgradesCount gives each troop the full number again.
    for (RoleType troop : kTroopTypes) allowances[troop] = allowances.ValueOr(troop, kDailyUpgrades);
    UpgreadesCount.Save();
}

void PlayerDataServices::RefreshUpgradesCount() {
    for (RoleType troop : kTroopTypes) UpgreadesCount.Value()[troop] = kDailyUpgrades;
    UpgreadesCount.Save();
}

void PlayerDataServices::UpgreadesRole(RoleType type) {
    // The entry must exist, so CheckUpgreadesCount or RefreshUpgradesCount has to run first.
    --UpgreadesCount.Value().at(type);
    UpgreadesCount.Save();
}

void PlayerDataServices::RefreshCurUpgradesType() {
    const int offered = CurUpGradesType.Value();
    // Steps through the type values and starts again at 0 after Pikeman.
    CurUpGradesType.SetValue(offered < static_cast<int>(RoleType::Pikeman) ? offered + 1 : 0);
}
