/*
 * Holds the state that the whole battle shares: who has paused it, the advert bonuses, the two
 * ends of a connection being drawn, the colours and the pool of tower labels. `Update` drives
 * opponents, props and ice while nothing holds a pause, and `GamePause` passes the pause on to
 * soldiers and towers. `Recycle` clears the field through the other services, and `ResetGame`
 * starts the level again.
 */
#include "battle/state/BattleServices.h"

#include "battle/levels/LevelServices.h"
#include "battle/opponents/PlayerAIServices.h"
#include "battle/paths/BattlePathServices.h"
#include "battle/ports/GameFlow.h"
#include "battle/ports/Tutorial.h"
#include "battle/props/PropServices.h"
#include "battle/soldiers/RoleServices.h"
#include "battle/state/Pooled.h"
#include "battle/towers/BuildServices.h"
#include "battle/towers/Com_BuildMeg.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/WorldPanel.h"
#include "framework/Port.h"
#include "framework/scene/Define.h"
#include "framework/scene/TagAndLayerHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

Color ShadeOf(const TowerColor& colors, BattleServices::Shade shade) {
    return shade == BattleServices::Light ? colors.StartColor : colors.EndColor;
}

}  // namespace

void BattleServices::InitBattleData() {
    for (const RoleType troop : kTroopTypes) SetPlayerProperty(troop, kCombinedLevel);
    LastLevelId = PlayerDataServices::Instance().NowLevelId.Value();
}

void BattleServices::Update() {
    // Soldiers and towers are not driven from here; `GamePause` stops them itself.
    if (IsPause()) return;
    PlayerAIServices::Instance().Update();
    PropServices::Instance().Updata();
    BuildServices::Instance().UpdateIce();
}

void BattleServices::Recycle(bool isResetGame) {
    ResetConnectData();
    PlayerAIServices::Instance().Recycle();
    RoleServices::Instance().Recycle();
    BuildServices::Instance().Recycle(isResetGame);
    BattlePathServices::Instance().Recycle();
    PropServices::Instance().Recycle();
}

/// No camera flies in, so the field is in view at once: the lesson that the battle's end abandoned starts over, and
/// without one the pause button is there.
void BattleServices::ResetGame(bool isRevive) {
    Port<GameFlow>::Get().RecycleResources(false);
    SetIsADStart(false);
    // Only a revival brings the configured fight rate; a plain restart sets it to 1. Both rates
    // are in place before the level starts.
    SetInGamePlayAD(isRevive);
    LevelServices::Instance().DoStartLevel(true);
    // Told before the button is shown, because `SetShowBtn_Pause` asks the tutorial which guide is
    // running.
    Port<Tutorial>::Get().BattleRestarted();
    SetShowBtn_Pause(true);
}

void BattleServices::GamePause(bool isPause, const std::string& code) {
    if (isPause) {
        // The same code may be held more than once, and each release removes one entry: after A, A
        // and B, releasing A leaves A and B. Releasing a code that is not held removes nothing.
        PauseCode.push_back(code);
    } else if (const auto held = std::ranges::find(PauseCode, code); held != PauseCode.end()) {
        PauseCode.erase(held);
    }
    // Everyone is told the combined state, not `isPause`, since another holder may still want the
    // battle to stand still.
    RoleServices::Instance().Pause(IsPause());
    BuildServices::Instance().Pause(IsPause());
    ACGamePause(IsPause());
}

void BattleServices::SetShowBtn_Pause(bool isShow) {
    Tutorial& tutorial = Port<Tutorial>::Get();
    _showsPauseButton = isShow && !tutorial.IsInGuide(GuideType::FirstGame, Tutorial::kAnyStep) &&
                        !tutorial.IsInGuide(GuideType::TwoGame, Tutorial::kAnyStep);
    // Sent on every call, even when the answer is the same as before.
    PauseButtonChanged(_showsPauseButton);
}

void BattleServices::SetIsADStart(bool isOn) {
    IsADStart = isOn;
    // The flag and its rate change together, so readers of the rate need not look at the flag; 1
    // is the plain rate.
    ActivityTimeRate = isOn ? GameConfigService::Instance().GetADActivityTimeRate() : 1;
}

void BattleServices::SetInGamePlayAD(bool isOn) {
    InGamePlayAD = isOn;
    FightValueRate = isOn ? GameConfigService::Instance().GetFightValueRate() : 1;
}

void BattleServices::CloseADEffect() {
    // Goes through the setters so that both rates fall back to 1 along with the flags.
    SetIsADStart(false);
    SetInGamePlayAD(false);
}

void BattleServices::SetConnectSource(BuildAI* buildAi) {
    ConnectSource = buildAi;
}

void BattleServices::SetConnectTarget(BuildAI& buildAi) {
    ConnectTarget = buildAi;
    // Without a source the target is only noted and no path is built.
    if (ConnectSource) BattlePathServices::Instance().BuildConnect(*ConnectSource, buildAi);
}

void BattleServices::ResetConnectData() {
    ConnectSource = ConnectTarget = nullptr;
}

Vec3 BattleServices::CheckBuildPathCover(Vec3 pos) const {
    constexpr LayerMask kCover = MaskOf(TagAndLayerHelper::BuildLayer) | MaskOf(TagAndLayerHelper::BarrierLayer) |
                                 MaskOf(TagAndLayerHelper::GridPlaneLayer);
    // Needs a `ConnectSource`. The result is the centre of the object that was hit, not the point
    // of contact; a clear line gives `DefaultCover`.
    const auto hit = Linecast(ConnectSource->Pos(), pos, kCover);
    return hit ? hit->Target->Owner().Position() : DefaultCover;
}

Color BattleServices::GetGroupColor(GroupType groupType, Shade type) const {
    // A group without an entry gets the colours of an empty `TowerColor`.
    return ShadeOf(GameConfigService::Instance().GameContentValueConfig->TowerColors.ValueOr(groupType, {}), type);
}

Color BattleServices::GetStyleColor(PlaneStyle planeStyle, Shade type) const {
    return ShadeOf(GameConfigService::Instance().GameContentValueConfig->PlaneColors.ValueOr(planeStyle, {}), type);
}

Com_BuildMeg& BattleServices::GetCom_BuildMeg(GameObject& parent) {
    // A label counts as free while its object is inactive, so there is no separate list of free
    // ones.
    auto idle = std::ranges::find_if(buildMegPool, [](const auto& entry) { return !entry.second->IsActiveSelf(); });
    if (idle == buildMegPool.end()) {
        GameObject& made = TakePooled("BuildMeg", AssetsBundles::Build);
        WorldPanel& panel = made.Child(0).GetComponent<WorldPanel>();
        Com_BuildMeg& label = panel.Content().As<Com_BuildMeg>();
        label.Panel = panel;
        buildMegPool[label] = made;
        // Relies on the pool keeping its entries in order of insertion, so that the new one is
        // last.
        idle = std::prev(buildMegPool.end());
    }
    const auto [label, object] = *idle;
    object->SetParent(&parent, false);
    object->SetLocalPosition(Vec3(0));
    // This also marks the label as taken; until then another call could pick the same one.
    object->SetActive(true);
    return *label;
}

void BattleServices::FadeLabels(float alpha, float seconds) {
    for (const auto& entry : buildMegPool) {
        if (!entry.first) continue;
        Com_BuildMeg& label = *entry.first;
        // A fade still running would go on writing its own alpha over the new one, even after an
        // instant change.
        Tween::Cancel(label);
        if (seconds <= 0) {
            label.SetAlpha(alpha);
            continue;
        }
        Tween::Start(seconds,
                     [&label, from = label.Alpha(), alpha](float t) { label.SetAlpha(std::lerp(from, alpha, t)); })
            .Target(label)
            .WithEase(Ease::QuadOut)
            .IgnoreTimeScale();
    }
}

void BattleServices::PushCom_BuildMeg(const Ref<Com_BuildMeg>& label) {
    if (!label) return;
    // `at` throws for a label that did not come from this pool.
    GameObject& object = *buildMegPool.at(label);
    // Switching it off makes it free for `GetCom_BuildMeg`, and the new parent takes it off its
    // tower.
    object.SetActive(false);
    object.SetParent(&Define::UIRecycle(), false);
}
