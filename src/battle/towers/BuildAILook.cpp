/*
 * Draws a tower: its stack of base, storeys and roof, its label, its ice and the glow along its
 * paths. The count decides the number of storeys through `NowFloor`, and `ChangeFloor` adds or
 * removes pooled pieces until the stack agrees. Ice is kept for the tower as a whole and passed on
 * to its pieces, so a piece added later matches the rest. Pieces and looping effects are borrowed
 * and have to be returned.
 */
#include "audio/AudioServices.h"
#include "audio/SoundId.h"
#include "battle/input/InputController.h"
#include "battle/paths/LineServices.h"
#include "battle/props/PropServices.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/BuildServices.h"
#include "battle/towers/Com_BuildMeg.h"
#include "battle/towers/Floor.h"
#include "config/tuning/GameConfigService.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/math/MathHelper.h"
#include "framework/particles/ParticleService.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/scene/Define.h"

using namespace engine;
using namespace Pellory;

namespace {

const GameContentValueConfig& Tuning() {
    return *GameConfigService::Instance().GameContentValueConfig;
}

/// A piece goes back to its pool as it came, for the next tower to use.
void ReturnPiece(const Ref<Floor>& piece) {
    piece->ShowIceEffect(false);
    piece->SetIce(0);
    piece->SetGlobal_Color(true);
    Helper::ObjectPoolHelper::Instance().Push(piece->Owner());
}

}  // namespace

int BuildAI::NowFloor() const {
    // Whole storeys only: at 10 soldiers a storey, 29 make 2. A setting of 0 means no storeys and
    // avoids a division by zero.
    return Tuning().OneLevelNum == 0 ? 0 : Count() / Tuning().OneLevelNum;
}

std::vector<Ref<Floor>> BuildAI::Pieces() const {
    // A copy, in order from bottom to top. Base and roof are left out while they are not set, so
    // this also works before the tower is built.
    std::vector<Ref<Floor>> pieces = BuildData.Builds;
    if (Bottom) pieces.insert(pieces.begin(), Bottom);
    if (Top) pieces.push_back(Top);
    return pieces;
}

void BuildAI::BuildPieces() {
    // `OnChangeFloor` uses the roof, so it can run only once the `Top` piece is there.
    AddFloor(FloorBuildType::Bottom);
    while (std::ssize(BuildData.Builds) < NowFloor()) AddFloor(FloorBuildType::Floor);
    AddFloor(FloorBuildType::Top);
    OnChangeFloor();
}

void BuildAI::RecyclePieces() {
    std::ranges::for_each(Pieces(), ReturnPiece);
    // The pieces now belong to the pool; references kept here would reach into whichever tower
    // gets them next.
    BuildData.Builds.clear();
    Bottom = Top = nullptr;
}

/// Stacks or sheds storeys until they match the count.
void BuildAI::ChangeFloor() {
    // Negative when there are storeys to shed, which is why the signed `ssize` is used. It is
    // worked out again on every round of the loops below.
    const auto missing = [this] { return NowFloor() - std::ssize(BuildData.Builds); };
    if (missing() == 0) return;
    if (missing() < 0) {
        // Sound, burst and vibration come once for a drop, however many storeys go, and the burst
        // appears at the old roof height.
        AudioServices::Instance().Play2DSound(SoundId::kFloorChange);
        ShowBurst("Effect_Loss", "_MainColor", MyGroupType(), 0);
        if (BattleServices::Instance().IsInScene(GameType::Battle)) InputController::Vibrate();
    }
    while (missing() < 0) RemoveFloor();
    while (missing() > 0) AddFloor(FloorBuildType::Floor);
    OnChangeFloor();
}

void BuildAI::AddFloor(FloorBuildType floorBuildType) {
    Floor& piece = BuildServices::Instance().CreateOneFloor(MyGroupType(), ShowRoleType, floorBuildType);
    piece.Owner().SetParent(&Owner(), false);
    piece.Owner().SetLocalRotation(kNoRotation);
    // Has to be placed before it joins `Builds`, since the height depends on how many storeys are
    // there already. With a base of 1 and storeys of 0.5, the third storey goes at 1 + 2 × 0.5 =
    // 2.
    piece.Owner().SetLocalPosition(kUp * GetBuildY(floorBuildType));
    // `ReturnPiece` strips the ice from pooled pieces, so a storey added to a frozen tower has to
    // be given the tower's present ice.
    piece.ShowIceEffect(_looksIced);
    piece.SetIce(targteIceValu.x);
    piece.SetGlobal_Color(true);
    switch (floorBuildType) {
        case FloorBuildType::Bottom: Bottom = piece; break;
        case FloorBuildType::Floor: BuildData.Builds.emplace_back(piece); break;
        case FloorBuildType::Top: Top = piece; break;
    }
}

void BuildAI::RemoveFloor() {
    // Needs at least one storey; `ChangeFloor` calls this only while there are more than the count
    // asks for.
    ReturnPiece(BuildData.Builds.back());
    BuildData.Builds.pop_back();
}

/// The height at which the next piece of that kind goes.
float BuildAI::GetBuildY(FloorBuildType floorBuildType) const {
    if (floorBuildType == FloorBuildType::Bottom) return 0;
    return Tuning().TowerBottomHight + Tuning().TowerFloorHight * static_cast<float>(BuildData.Builds.size());
}

/// Sets the roof on the highest storey, and makes the collider reach up to it.
void BuildAI::OnChangeFloor() {
    constexpr float kWidth = 2;
    Top->Owner().SetLocalPosition(kUp * GetBuildY(FloorBuildType::Top));
    const float height = Top->Owner().Position().y;
    // A roof at height 3 gives a box 3 high centred at 1.5, so it stands on the tower's origin
    // instead of reaching below it.
    Collider->Size = {kWidth, height, kWidth};
    Collider->Center = kUp * (height / 2);
}

void BuildAI::ShowBurst(const char* effect, const char* tint, GroupType group, float aboveRoof) const {
    const Vec3 place = Top->Owner().Position() + kUp * aboveRoof;
    // The effect may not be available; the tint is then skipped and the game goes on.
    if (const auto burst = ParticleService::Instance().ShowParticle(effect, AssetsBundles::UiEffect, place, Vec3(0))) {
        const Color color = BattleServices::Instance().GetGroupColor(group, BattleServices::Light);
        burst->ParticleSystem->Properties.SetColor(tint, color);
    }
}

void BuildAI::SyncLabel() {
    // A tower set up without `initUI`, or one already recycled, has no label.
    if (!MyUIBuildMeg) return;
    MyUIBuildMeg->SetData(*this);
    // The dot is hidden only on a tower of group `Zero` whose starting type is `Normal`.
    MyUIBuildMeg->SetShowDot(!IsGroup(GroupType::Zero) || BuildStartData.TowerType != TowerGainType::Normal);
}

void BuildAI::ShowIceEffect(bool use, bool ani) {
    _looksIced = use;
    DoIceAni = ani;
    for (const auto& piece : Pieces()) piece->ShowIceEffect(use);
    targteIceValu.y = use ? kFullIce : 0;
    // An animation starts from the opposite end: freezing from 0, thawing from `kFullIce`, and
    // `UpdateIce` does the rest. Without one, the ice jumps straight to its goal.
    SetIce(ani ? kFullIce - targteIceValu.y : targteIceValu.y);
    LineServices::Instance().UseIce(*this, use);
}

void BuildAI::UpdateIce() {
    constexpr float kStep = 0.01f;
    // The step is per call, not per second: 0 to 0.256 takes about 26 calls.
    SetIce(MoveTowards(targteIceValu.x, targteIceValu.y, kStep));
    // Exact comparison works because `MoveTowards` lands on the goal instead of passing it; the
    // animation then switches itself off.
    DoIceAni = targteIceValu.x != targteIceValu.y;
}

void BuildAI::SetIce(float value) {
    targteIceValu.x = value;
    for (const auto& piece : Pieces()) piece->SetIce(value);
}

void BuildAI::SetGlobal_Color(bool normal) {
    for (const auto& piece : Pieces()) piece->SetGlobal_Color(normal);
}

void BuildAI::AddPathParticle(int id, const BuildAI& target) {
    constexpr float kHeight = 0.5f;
    const auto name = PropServices::GetParticleName(PropType::SoldierFighting);
    // One glow for each path id: a second request leaves the first one running.
    if (!name || pathParticles.contains(id)) return;

    const Vec3 angles = ToEuler(LookRotation(MathHelper::ToDir(Pos(), target.Pos(), true)));
    const auto glow = ParticleService::Instance().ShowParticle(*name, AssetsBundles::UiEffect, Pos(), angles,
                                                               &Define::Root(), /*isLoop=*/true);
    if (!glow) return;
    const float length = MathHelper::ToDis(Pos(), target.Pos(), true);
    // At a distance of 9 the middle lies at 4 and the shape is 9 long, so it runs from half a unit
    // behind this tower to half a unit short of the target.
    glow->ParticleSystem->ShapePosition = {0, kHeight, (length - 1) / 2};
    glow->ParticleSystem->ShapeScale = {1, 1, length};
    pathParticles[id] = glow;
}

void BuildAI::RemovePathParticle(int id) {
    // An id without a glow is harmless. The glow loops, so it has to be handed back here.
    if (const auto glow = pathParticles.ValueOr(id, nullptr)) ParticleService::Instance().RecycleLoop(glow);
    pathParticles.erase(id);
}

void BuildAI::RecyclePathParticle() {
    // Goes through a list of the ids, not the map itself, because each removal erases an entry
    // from the map.
    for (const int id : pathParticles.Keys()) RemovePathParticle(id);
}
