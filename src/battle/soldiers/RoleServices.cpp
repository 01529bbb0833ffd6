/*
 * Keeps the soldiers in `AllRole` for good and lends them out from `rolePool`. `ShowRole` takes
 * one from the pool or makes one, fills in his data, dresses him and sets him walking; `Recycle`
 * undresses him and puts him at the back of the queue. Trigger contacts find their soldier through
 * the collider's instance id.
 */
#include "battle/soldiers/RoleServices.h"

#include "battle/ports/GameFlow.h"
#include "battle/soldiers/RoleAI.h"
#include "battle/towers/BuildServices.h"
#include "engine/physics/Collider.h"
#include "framework/Port.h"
#include "framework/scene/TagAndLayerHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

RoleAI& RoleServices::ShowRole(const BattlePathMeg& battlePathMeg, const RoleSkin& roleSkin, RoleType roleType,
                               double hp) {
    constexpr std::size_t kFewestToReuse = 2;
    // One waiting soldier is not enough: with only A parked a new one is made, and with A then B
    // parked, A goes out. The soldier parked last is thus never the next to leave.
    RoleAI& soldier = rolePool.size() < kFewestToReuse ? Recruit() : Recall();
    // The order matters: dressing needs the side and troop set here, and `PlayMove` needs the
    // clothes' clips.
    soldier.SetData(roleType, battlePathMeg, hp);
    soldier.SetActive(true);
    soldier.SetModel(roleSkin, soldier.MyGroupType);
    soldier.PlayMove(true);
    return soldier;
}

/// His trigger goes half a step before him.
RoleAI& RoleServices::Recruit() {
    RoleAI& soldier = BuildServices::CreateRole();
    soldier.InitData(Port<GameFlow>::Get().IsGPUEntity());

    GameObject& body = soldier.Owner();
    body.Name = fmt::format("Role_{}", soldier.ID);
    body.SetLayer(TagAndLayerHelper::RoleLayer);
    body.AddComponent<RigidBody>();
    auto& trigger = body.AddComponent<CapsuleCollider>();
    trigger.Center = {0, 0.5f, 0.5f};
    trigger.Radius = 0.2f;
    trigger.Height = 1;
    trigger.IsTrigger = true;

    soldier.SetCollider(trigger);
    AllRole[trigger.InstanceId()] = soldier;
    return soldier;
}

RoleAI& RoleServices::Recall() {
    RoleAI& soldier = *rolePool.front();
    rolePool.pop_front();
    soldier.SetActivityState(true);
    // `Pause` also disables parked soldiers, so he may have been switched off while he waited.
    soldier.SetEnabled(true);
    return soldier;
}

void RoleServices::Recycle(RoleAI& roleAI) {
    // An inactive soldier is already parked. Queuing him twice would hand him out for two marches
    // and spoil `CountOnField`.
    if (!roleAI.Owner().IsActiveSelf()) return;
    roleAI.Recycle();
    roleAI.SetActive(false);
    rolePool.emplace_back(roleAI);
}

void RoleServices::Recycle() {
    for (const auto& [id, soldier] : AllRole) Recycle(*soldier);
}

void RoleServices::Pause(bool isPause) {
    for (const auto& [id, soldier] : AllRole) soldier->SetEnabled(!isPause);
}

void RoleServices::ChangeAllRoleShadow() {
    // Parked soldiers wear nothing, so this changes only the dressed ones.
    for (const auto& [id, soldier] : AllRole) soldier->ChangeSkinShadow();
}

RoleAI* RoleServices::GetRoleData(int id) const {
    const auto found = AllRole.find(id);
    return found == AllRole.end() ? nullptr : found->second.Get();
}

std::string RoleServices::GetSoldierTypeName(RoleType type) {
    switch (type) {
        case RoleType::Infantry: return LanguageHelper::GetLanguage(120001);
        case RoleType::Pikeman: return LanguageHelper::GetLanguage(120002);
        case RoleType::Cavalry: return LanguageHelper::GetLanguage(120003);
        default: return "";
    }
}
