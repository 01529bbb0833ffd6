/*
 * Settles what an arriving soldier does to a tower. `OnJoinRole` sends foes to `Defend` and
 * friends to `Reinforce`, or onward when the tower is full. Both turn strength into whole
 * soldiers, keep the remainder in `HP` and change the count through `AddNumber`. A loss greater
 * than the count fires `GroupTypeAction`, which leads to `OnChangeGroupType` once `RunTimeInit`
 * has hooked it up.
 */
#include "audio/AudioServices.h"
#include "audio/SoundId.h"
#include "battle/levels/LevelServices.h"
#include "battle/soldiers/RoleAI.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/BuildServices.h"
#include "config/tuning/GameConfigService.h"
#include "framework/events/EventServices.h"

using namespace engine;

bool BuildAI::OnJoinRole(RoleAI& roleAI) {
    if (!IsGroup(roleAI.MyGroupType)) {
        // A foe who reaches an invincible tower is still used up; he just takes nothing from it.
        if (!PropEffect.Invincible) Defend(ArrivalStrength(roleAI), roleAI.MyGroupType);
        return true;
    }
    if (IsGroup(GroupType::One)) AudioServices::Instance().Play2DSound(SoundId::kSoldierJoins);
    // A soldier who cannot be passed on from a full tower is used up without adding anything.
    if (IsFull()) return !PassOn(roleAI);
    Reinforce(ArrivalStrength(roleAI));
    return true;
}

/// A soldier from an attack tower counts for more against foes, one from a defence tower among friends.
double BuildAI::ArrivalStrength(const RoleAI& soldier) const {
    const TowerGainType favoured = IsGroup(soldier.MyGroupType) ? TowerGainType::Defence : TowerGainType::Attack;
    if (soldier.MyTowerType != favoured) return soldier.HP;
    return soldier.HP * GameConfigService::Instance().GetRoleToBuildAmend(favoured);
}

bool BuildAI::PassOn(RoleAI& soldier) {
    // `AddshiftNumber` is asked only when there is a path to take, and it can refuse.
    if (!HavePath() || !soldier.AddshiftNumber()) return false;
    soldier.SetPath(GetPathData());
    return true;
}

/// Strength turns into whole soldiers of this tower's own kind; the rest collects in `HP`.
void BuildAI::Reinforce(double strength) {
    // With a fight value of 10, `HP` 4 and strength 27: two whole soldiers and a rest of 7, `HP`
    // becomes 11, which is over 10, so a third soldier is gained and `HP` ends at 1.
    int gained = static_cast<int>(strength / FightValue());
    const double rest = std::fmod(strength, FightValue());
    HP += rest;
    if (rest != 0 && HP > FightValue()) {
        HP -= FightValue();
        ++gained;
    }
    AddNumber(gained);
}

void BuildAI::Defend(double strength, GroupType attacker) {
    // The mirror of `Reinforce`. With a fight value of 10, `HP` 4 and strength 27: two are lost,
    // `HP` drops to -3, so a third is lost and `HP` ends at 7.
    int lost = static_cast<int>(strength / FightValue());
    HP -= std::fmod(strength, FightValue());
    if (HP <= 0) {
        HP += FightValue();
        ++lost;
    }
    // Has to be decided before `AddNumber`, which stops at 0. A tower of 2 that loses 2 holds out
    // empty; losing 3, it falls.
    const bool falls = lost > Count();
    AddNumber(-lost);
    if (falls) GroupTypeAction(attacker);
}

void BuildAI::OnChangeGroupType(GroupType target) {
    const GroupType former = MyGroupType();
    if (target == former) return;

    // Runs while the tower still belongs to its former side, because the sound of a loss depends
    // on that.
    AnnounceCapture(target);
    // Set directly, so `NumnerAction` does not fire; storeys, interval and label are brought up to
    // date one by one further down.
    Numner.x = 0;
    DropPaths();
    EventServices::Broadcast(CustomEvent::CustomEventType::BuildChangeGroup, former, target, *this);
    PropEffect.OnChangeGroup(former, target);
    ShowIceEffect(false, false);

    // The steps from here on read the new owner. `SetProperty` takes that side's strength and
    // refills `HP`, and it loads the timing values before the interval is worked out.
    BuildData.GroupType = target;
    UpdateRecordPath();
    SetProperty();
    UpdateActivityTime();
    ChangeFloor();
    BuildServices::Instance().ChangeTowerColor(*this);
    SyncLabel();
    LevelServices::Instance().CheckLevelRate();
}

void BuildAI::AnnounceCapture(GroupType target) const {
    constexpr float kAboveRoof = 1;
    if (target == GroupType::One) AudioServices::Instance().Play2DSound(SoundId::kTowerTaken);
    if (IsGroup(GroupType::One)) AudioServices::Instance().Play2DSound(SoundId::kTowerLost);
    ShowBurst("Effect_Change", "_TintColor", target, kAboveRoof);
}
