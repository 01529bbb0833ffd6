/*
 * Moves the rise of a pooled shield towards a goal, one step a call, and scales the object with
 * its tower. `Appear` and `Vanish` just set the goal for `Update`. `Recycle` must come before the
 * shield is destroyed, as it leaves the tower's event and gives the object back.
 */
#include "battle/props/effects/HuDunMeg.h"

#include "battle/state/Pooled.h"
#include "battle/towers/BuildAI.h"
#include "config/tuning/GameConfigService.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/pools/ObjectPoolHelper.h"

using namespace engine;

namespace {

constexpr PropertyId kRise = "_Move";

}  // namespace

HuDunMeg::HuDunMeg(BuildAI& tower, const std::string& effectName)
    : buildAI(tower),
      effectOBJ(TakePooled(effectName, Pellory::AssetsBundles::UiEffect)),
      _renderer(effectOBJ->FindComponentInChildren<MeshRenderer>()) {
    effectOBJ->SetPosition(tower.Pos());
    _renderer->OwnMaterial().SetFloat(kRise, value.x);
    SyncHeight();
    // The event keeps this object's address, so the shield must not move in memory until
    // `Recycle`; a list can hold it, a growing vector cannot.
    tower.NumnerAction.Add({this, &HuDunMeg::SyncHeight});
}

void HuDunMeg::Appear() {
    value.y = 1;
}

void HuDunMeg::Vanish() {
    value.y = -1;
}

void HuDunMeg::Update() {
    constexpr float kStep = 0.02f, kCloseEnough = 0.1f;
    if (value.x == value.y) return;
    value.x = MoveTowards(value.x, value.y, kStep);
    // From -1, about 95 steps of 0.02 reach 0.9, and the rest is one jump.
    if (std::abs(value.y - value.x) <= kCloseEnough) value.x = value.y;
    _renderer->OwnMaterial().SetFloat(kRise, value.x);
}

void HuDunMeg::Recycle() {
    buildAI->NumnerAction.Remove({this, &HuDunMeg::SyncHeight});
    Helper::ObjectPoolHelper::Instance().Push(std::exchange(effectOBJ, nullptr));
}

void HuDunMeg::SyncHeight() {
    constexpr Vec3 kSize{3};
    const float storey = GameConfigService::Instance().GameContentValueConfig->TowerFloorHight;
    effectOBJ->SetLocalScale(kSize + kUp * (storey * static_cast<float>(buildAI->NowFloor())));
}
