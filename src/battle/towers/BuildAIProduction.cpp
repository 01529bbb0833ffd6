#include "battle/paths/BattlePathData.h"
#include "battle/soldiers/RoleServices.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/Com_BuildMeg.h"
#include "config/tuning/GameConfigService.h"

using namespace engine;

void BuildAI::Update() {
    if (MyUIBuildMeg) MyUIBuildMeg->SyncProps();
    if (PropEffect.IsIce) return;
    ActivityTime.x += DeltaTime();
    if (ActivityTime.x <= Interval()) return;

    ResetAddTime();
    if (HavePath()) {
        UpdateShowRole();
    } else {
        UpdateNumner();
    }
}

/// A fuller tower works faster. Boosts and props scale that time, but never past the tuning's limits.
void BuildAI::UpdateActivityTime() {
    const float savedPerSoldier = ActivityTimeConfig.x, shortest = ActivityTimeConfig.y, longest = ActivityTimeConfig.z;
    const float plain = glm::clamp(longest - savedPerSoldier * static_cast<float>(Count()), shortest, longest);
    const float boost = IsGroup(GroupType::One) ? BattleServices::Instance().ActivityTimeRate : 1;
    ActivityTime.y = glm::clamp(plain * (boost + PropEffect.GetTimeRate()), shortest, longest);
}

void BuildAI::UpdateNumner() {
    if (!IsGroup(GroupType::Zero) && !IsFull()) AddNumber(1);
}

/// Sends a soldier, which costs the tower nothing but the growth. Against a foe he counts by how the two troops match.
void BuildAI::UpdateShowRole() {
    const BattlePathMeg path = GetPathData();
    const float match = path.PathData->DetectionGroupType() ? 1
                                                            : GameConfigService::Instance().GetRoleToRoleAmend(
                                                                  BuildStartData.ShowRoleType, path.End->ShowRoleType);
    const RoleSkin outfit = BattleServices::Instance().GetRoleSkinMeg(MyGroupType(), ShowRoleType);
    RoleServices::Instance().ShowRole(path, outfit, ShowRoleType, (match + PropEffect.RoleFightingRate) * FightValue());
}

/// The path whose turn it is.
BattlePathMeg BuildAI::GetPathData() {
    if (pathIndex >= AllPtah.size()) pathIndex = 0;
    return AllPtah.begin()[pathIndex++].second;
}
