/*
 * Links an animator-posed part to its wearer: side colours go in through `SetColor`, and the
 * animator's named events come out as calls on `nowRoleAI`. `Awake` finds the renderer and
 * subscribes to the events, and `SetDate` names the slot and the wearer.
 */
#include "battle/soldiers/NoGpuColor.h"

#include "battle/soldiers/RoleAI.h"
#include "battle/state/BattleServices.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace engine;

void NoGpuColor::Awake() {
    MyRenderer = Owner().FindComponentInChildren<Renderer>();
    Owner().GetOrAddComponent<Animator>().AnimationEvent.Add({this, &NoGpuColor::OnAnimationEvent});
}

void NoGpuColor::SetDate(SkinType skinType, RoleAI& roleAI) {
    nowSkinType = skinType;
    nowRoleAI = roleAI;
}

void NoGpuColor::SetColor(GroupType groupType) {
    constexpr int kSideMaterial = 1;
    if (std::ssize(MyRenderer->SharedMaterials()) <= kSideMaterial) return;
    const BattleServices& battle = BattleServices::Instance();
    Material& material = MyRenderer->OwnMaterial(kSideMaterial);
    material.SetColor("_Color", battle.GetGroupColor(groupType, BattleServices::Light));
    material.SetColor("_DarkColor", battle.GetGroupColor(groupType, BattleServices::Dark));
}

void NoGpuColor::OnAnimationEvent(const std::string& name) {
    // Events with other names are ignored.
    if (name == "OnAttackOver") OnAttackOver();
    if (name == "OnDieOver") OnDieOver();
}

void NoGpuColor::OnAttackOver() {
    // The slot is `N` until `SetDate` has run, so an earlier event never reaches for a wearer who
    // is not there.
    if (nowSkinType == SkinType::Clothes) nowRoleAI->OnAttackOver();
}

void NoGpuColor::OnDieOver() {
    if (nowSkinType == SkinType::Clothes) nowRoleAI->OnDieOver();
}
