/*
 * Dresses a soldier and plays his clips, either by animator or from baked textures. Baked parts
 * share one clock: `PlayGpu` starts it, `FixedUpdate` advances it, and `ShowPose` writes the same
 * time to each renderer in `_posedParts`. That list must match the baked parts in `MySkin`, so
 * dressing and undressing change both.
 */
#include "battle/camera/CameraController.h"
#include "battle/ports/SoldierOutfitter.h"
#include "battle/soldiers/NoGpuColor.h"
#include "battle/soldiers/RoleAI.h"
#include "battle/state/BattleServices.h"
#include "engine/animation/Animator.h"
#include "framework/Port.h"

using namespace engine;

namespace {

GPUAnimaArmsType ArmsOf(RoleType troop) {
    if (troop == RoleType::Cavalry) return GPUAnimaArmsType::QIBING;
    return troop == RoleType::Pikeman ? GPUAnimaArmsType::QIANGBIN : GPUAnimaArmsType::DAOBIN;
}

void ReturnPart(const RoleSkinEntity& part) {
    // The next wearer gets the part in its resting pose.
    if (part.IsGpu) part.MyGpuAnimation->SetDefault();
    Port<SoldierOutfitter>::Get().PushRoleSkinEntity(part);
}

}  // namespace

void RoleAI::SetModel(const RoleSkin& roleSkin, GroupType groupType) {
    for (const auto& [slot, model] : roleSkin) SetModel(slot, model);
    // Colours go on last, because `SetColor` reaches only parts already in `MySkin`.
    if (groupType != GroupType::Zero) SetColor(groupType);
}

void RoleAI::SetModel(SkinType skinType, const std::string& modelID) {
    if (const RoleSkinEntity* worn = MySkin.Find(skinType)) {
        // The old renderer leaves the list before its part is given back; otherwise this soldier
        // would go on posing a part that he no longer wears.
        if (worn->IsGpu) _posedParts.erase(std::ranges::find(_posedParts, &worn->MyGpuAnimation->Renderer()));
        ReturnPart(*worn);
    }
    const RoleSkinEntity part = Port<SoldierOutfitter>::Get().GetRoleSkinEntity(skinType, *this, modelID, IsUseGpu);
    MySkin[skinType] = part;
    if (part.IsGpu) _posedParts.push_back(&part.MyGpuAnimation->Renderer());
    part.OBJ->SetParent(&Owner(), false);
    part.OBJ->SetLocalPosition(Vec3(0));
    part.OBJ->SetLocalRotation(kNoRotation);
    part.OBJ->SetLocalScale(Vec3(1));
    part.OBJ->SetActive(true);
    // Reads `MyRoleType`, so the type must be set before he is dressed.
    ShowRoleType(part);
}

void RoleAI::SetColor(GroupType groupType) {
    const BattleServices& battle = BattleServices::Instance();
    for (const auto& [slot, part] : MySkin) {
        if (part.IsGpu) {
            part.MyGpuAnimation->SetMaterialColor(battle.GetGroupColor(groupType, BattleServices::Light));
            part.MyGpuAnimation->SetDarkMaterialColor(battle.GetGroupColor(groupType, BattleServices::Dark));
        } else {
            part.ColorRenderer->SetColor(groupType);
        }
    }
}

void RoleAI::SetRoleType() {
    for (const auto& [slot, part] : MySkin) ShowRoleType(part);
}

/// An animator has one layer for each troop.
void RoleAI::ShowRoleType(const RoleSkinEntity& part) const {
    if (part.IsGpu) {
        part.MyGpuAnimation->CurArmsType = ArmsOf(MyRoleType);
        return;
    }
    for (const RoleType troop : kTroopTypes) {
        // The troop's enum value is the layer's index; his own layer gets full weight and the
        // others none.
        part.MyAnimator->SetLayerWeight(static_cast<int>(troop), troop == MyRoleType ? 1 : 0);
    }
}

void RoleAI::ChangeSkinShadow() {
    for (const auto& [slot, part] : MySkin) {
        if (part.IsGpu) part.MyGpuAnimation->SetShadow();
    }
}

void RoleAI::RecycleEquip() {
    // A clock left running would reach the clip's end and call `ACGPUOver` on a parked soldier.
    onRunGPUAni = false;
    for (const SkinType slot : MySkin.Keys()) ReturnPart(MySkin.at(slot));
    MySkin.clear();
    _posedParts.clear();
}

void RoleAI::PlayIdle() {
    if (IsUseGpu) return PlayGpu("Idle");
    for (const auto& [slot, part] : MySkin) part.MyAnimator->Play("Idle");
}

void RoleAI::PlayMove(bool isMove) {
    Move = isMove;
    if (!IsUseGpu) {
        for (const auto& [slot, part] : MySkin) part.MyAnimator->SetBool("Move", isMove);
    } else if (isMove) {
        PlayGpu("Move");
    }
}

void RoleAI::PlayAttack() {
    // Under the main camera the strike is skipped and he falls at once.
    if (CameraController::Instance().MyCameraType == CameraType::Main) return OnAttackOver();
    PlayOnce("Attack", &RoleAI::OnAttackOver);
}

void RoleAI::PlayDie() {
    PlayOnce("Die", &RoleAI::OnDieOver);
}

/// An animator reports the end of the clip by itself, through `NoGpuColor`.
void RoleAI::PlayOnce(std::string_view clip, ClipEnd whenOver) {
    if (IsUseGpu) return PlayGpu(clip, whenOver);
    for (const auto& [slot, part] : MySkin) part.MyAnimator->SetTrigger(clip);
}

void RoleAI::PlayGpu(std::string_view clip, ClipEnd whenOver) {
    // The clothes give the timing for all his parts, so he must wear some before a baked clip is
    // played; `at` throws otherwise.
    _clip = MySkin.at(SkinType::Clothes).MyGpuAnimation->GetData(clip);
    timerGPU = 0;
    onRunGPUAni = true;
    ACGPUOver = whenOver;
    ShowPose(_clip.Start);
}

void RoleAI::FixedUpdate() {
    if (!onRunGPUAni) return;
    timerGPU += FrameTime::kFixedStep;
    // With Start 1, End 1.915 and Duration 1, half a second in shows time 1.4575.
    if (timerGPU < _clip.Duration) return ShowPose(glm::mix(_clip.Start, _clip.End, timerGPU / _clip.Duration));

    ShowPose(_clip.End);
    timerGPU = 0;
    // Settled before the callback, since `OnAttackOver` starts the next clip from there and a
    // later write would stop it.
    onRunGPUAni = _clip.IsLoop;
    if (ACGPUOver) (this->*ACGPUOver)();
}

void RoleAI::ShowPose(float time) {
    for (MeshRenderer* part : _posedParts) GPUAnimation::Pose(*part, time);
}
