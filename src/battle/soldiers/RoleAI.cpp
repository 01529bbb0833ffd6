/*
 * Runs a soldier's march, his fights and his death. `SetData` takes side, type and speed from the
 * path and its sender, `Update` walks him along `_march`, and a trigger contact leads to `Fight`.
 * Death goes from `OnDie` through the strike and the fall to `OnDieOver`, which parks him; a
 * soldier taken in by a tower skips both clips.
 */
#include "battle/soldiers/RoleAI.h"

#include "audio/AudioServices.h"
#include "audio/SoundId.h"
#include "battle/paths/BattlePathData.h"
#include "battle/soldiers/RoleServices.h"
#include "battle/towers/BuildAI.h"
#include "config/tuning/GameConfigService.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/scene/Define.h"
#include "framework/util/IdGenerate.h"

using namespace engine;
using namespace Pellory;

void RoleAI::InitData(bool isgpu) {
    ID = IdGenerate::GenerateGameId();
    IsUseGpu = isgpu;
    Owner().SetParent(&Define::Role());
}

void RoleAI::SetData(RoleType roleType, const BattlePathMeg& pathMeg, double hp) {
    HP = hp;
    MyGroupType = pathMeg.Start->MyGroupType();
    MyTowerType = pathMeg.Start->BuildData.TowerType;
    MyRoleType = roleType;
    MoveSpeed = GameConfigService::Instance().GetRoleMoveSpeed(roleType);
    SetPath(pathMeg);
}

/// He arrives a little short of the far tower's centre.
void RoleAI::SetPath(const BattlePathMeg& pathMeg) {
    constexpr float kSqrArrivalMargin = 8;
    MyBattlePathMeg = pathMeg;
    SetPos(pathMeg.Start->Pos());
    Owner().SetForward(pathMeg.GetPathDir());
    // The path's distance is squared, so 108 gives a march of 10. At 8 or less the length is 0 and
    // he arrives on his first step. A new `March` also sets `Walked` back to 0.
    _march = {.Start = Owner().LocalPosition(),
              .Heading = Owner().LocalRotation() * kForward,
              .Length = std::sqrt(std::max(pathMeg.GetPathMaxDis() - kSqrArrivalMargin, 0.0f))};
}

bool RoleAI::AddshiftNumber() {
    constexpr int kMostRelays = 4;
    // Four calls return true; the fifth returns false and clears the count.
    if (++shiftNumber <= kMostRelays) return true;
    shiftNumber = 0;
    return false;
}

void RoleAI::Update() {
    if (!Move) return;
    _march.Walked += DeltaTime() * MoveSpeed;
    Owner().SetLocalPosition(_march.Start + _march.Heading * _march.Walked);
    // The tower is asked only after the whole length is walked. If it answers false he lives on,
    // and is asked about again at the next update unless he has been given a new path.
    if (_march.Walked >= _march.Length && MyBattlePathMeg.End->OnJoinRole(*this)) OnDie(false);
}

/// Both soldiers hear of a meeting, but by the second time one of them is dead.
void RoleAI::OnTriggerEnter(Collider& other) {
    RoleAI* met = RoleServices::Instance().GetRoleData(other.InstanceId());
    if (Die || !met || met->Die) return;
    if (met->MyGroupType != MyGroupType && met->IsOnePath(MyBattlePathMeg.PathData->ID)) Fight(*met);
}

/// Strength is traded one for one: the weaker soldier falls and the stronger keeps the difference.
void RoleAI::Fight(RoleAI& other) {
    AudioServices::Instance().Play2DSound(SoundId::kSoldierHit);
    // Kept because `OnBruise` changes `HP` before the other is struck. With 5 against 3, this one
    // keeps 2 and the other drops to -2 and falls; with 3 against 3 both fall.
    const double blow = HP;
    OnBruise(other.HP);
    other.OnBruise(blow);
}

bool RoleAI::OnBruise(double value) {
    constexpr double kLastBreath = 0.01;
    HP -= value;
    // A sliver of strength left over from rounding does not keep him standing.
    if (HP <= kLastBreath) OnDie(true);
    return Die;
}

void RoleAI::OnDie(bool ani) {
    // Later calls must not restart the strike or park him again.
    if (Die) return;
    PlayMove(false);
    // He leaves every fight before the clips begin, so nobody can meet him while he falls.
    SetActivityState(false);
    if (ani) {
        PlayAttack();
    } else {
        OnDieOver();
    }
}

/// He falls a little to one side.
void RoleAI::OnAttackOver() {
    constexpr int kWidestTurn = 60;
    const auto turn = static_cast<float>(Random::Shared().Range(-kWidestTurn, kWidestTurn));
    Owner().SetRotation(FromEuler(kUp * turn) * Owner().Rotation());
    PlayDie();
}

void RoleAI::OnDieOver() {
    RoleServices::Instance().Recycle(*this);
}

void RoleAI::SetActivityState(bool isAlive) {
    Die = !isAlive;
    // A soldier who was never given a collider can still change state.
    if (myCollider) myCollider->SetEnabled(isAlive);
}

void RoleAI::Recycle() {
    // Soldiers may be parked in mid-march, without passing through `OnDie`.
    SetActivityState(false);
    Move = false;
    shiftNumber = 0;
    RecycleEquip();
}

bool RoleAI::IsOnePath(int pathID) const {
    return MyBattlePathMeg.PathData->ID == pathID;
}

void RoleAI::SetCollider(Collider& collider) {
    myCollider = collider;
}
