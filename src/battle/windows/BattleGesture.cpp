/*
 * Turns one touch into either a drag from a player's tower or a swipe across the field. Begin
 * chooses which, Move follows the finger, and End connects a drag that is still valid; each path
 * finishes in Cancel, which resets everything. During a drag, Aim keeps the target and the end
 * point up to date, and Connect makes its decision from them. The source is also held in
 * BattleServices, and losing it there ends the drag.
 */
#include "battle/windows/BattleGesture.h"

#include "audio/AudioServices.h"
#include "battle/input/InputController.h"
#include "battle/levels/LevelServices.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildServices.h"

using namespace engine;

namespace {

std::optional<Vec3> UnderFinger() {
    constexpr float kLift = 0.1f;
    const std::optional<Vec3> ground = InputController::GetTouchPos();
    return ground ? std::optional(*ground + kUp * kLift) : std::nullopt;
}

}  // namespace

void BattleGesture::Begin() {
    Cancel();
    InputController& input = InputController::Instance();
    // Set before the search for a tower, which falls back on this point when the touch hits none.
    _movePos = UnderFinger();
    BuildAI* touched = FindTower();
    if (touched && touched->IsGroup(GroupType::One)) {
        _touchStart = true;
        sourceBuildAi = touched;
        AudioServices::Instance().Play2DSound(SoundId::kDragStart);
        input.ShowTouchEffectPos(touched->Pos());
        BattleServices::Instance().SetConnectSource(touched);
        input.LinkStart(MoveActionType::House);
    } else {
        _isSwipe = true;
        input.LinkStart(MoveActionType::Screen);
        if (_movePos) input.SetLastTouchPos(*_movePos);
    }
}

/// Beyond the reach of a touch the finger is over no floor, and it is nowhere: the gesture stays at its last point on
/// the floor, and a swipe goes on from there when the finger comes back.
void BattleGesture::Move() {
    if (IsOvertaken()) return Cancel();
    const std::optional<Vec3> ground = UnderFinger();
    const bool wasOnFloor = _movePos.has_value();
    if (ground) _movePos = ground;
    if (_touchStart) Aim();
    if (!_isSwipe || !ground) return;
    InputController& input = InputController::Instance();
    // A swipe that began off the floor has no earlier point, so its first one is only recorded and
    // the stroke starts from there.
    wasOnFloor ? input.TouchScreenMove(*_movePos) : input.SetLastTouchPos(*_movePos);
}

void BattleGesture::End() {
    if (_touchStart && !IsOvertaken()) Connect();
    Cancel();
}

void BattleGesture::Cancel() {
    *this = {};
    BattleServices::Instance().ResetConnectData();
    InputController::Instance().HideTouchEffect();
}

bool BattleGesture::IsOvertaken() const {
    // An idle gesture counts as not overtaken, so Move does not cancel again after Cancel.
    if (!_touchStart && !_isSwipe) return false;
    if (LevelServices::Instance().IsDecided()) return true;
    return _touchStart && (!BattleServices::Instance().ConnectSource || !sourceBuildAi->IsGroup(GroupType::One));
}

/// A tower without a free exit keeps its target, so that the player is told why nothing came of the drag.
void BattleGesture::Aim() {
    _target = FindTower();
    // The line's end snaps to the tower, so the cover check below tests the way to its position
    // and not to the finger.
    if (_target) _movePos = _target->Pos();
    if (!_movePos) return;

    const Vec3 cover = BattleServices::Instance().CheckBuildPathCover(*_movePos);
    // Cover found at the target's own position is the target itself and does not block the way.
    const bool isClear = cover == BattleServices::DefaultCover || (_target && cover == _target->Pos());
    const bool hasExit = sourceBuildAi->CanAddPath();
    if (hasExit && !isClear) _target = nullptr;

    InputController::Instance().TriggerMove(*_movePos);
    InputController::Instance().ChangeColor(hasExit && isClear ? ColorState::Bule : ColorState::Red);
}

void BattleGesture::Connect() {
    BattleServices& battle = BattleServices::Instance();
    if (_movePos && battle.CheckBuildPathCover(*_movePos) == BattleServices::DefaultCover) {
        // On a clear way the search near the end point replaces Aim's target, even with null. On a
        // covered one Aim's choice stands.
        _target = BuildServices::Instance().GetClosestBuildAi(*_movePos);
    }
    if (!_target || _target == sourceBuildAi) return InputController::Vibrate();
    if (!sourceBuildAi->IsCanLink(_target->BuildId())) return;
    // Only the sound depends on a free exit; the target is handed on either way.
    if (sourceBuildAi->CanAddPath()) AudioServices::Instance().Play2DSound(SoundId::kLink);
    battle.SetConnectTarget(*_target);
}

BuildAI* BattleGesture::FindTower() const {
    GameObject* hit = InputController::Instance().CheckTouch();
    BuildAI* tower = hit ? &hit->GetComponent<BuildAI>() : nullptr;
    // When the source itself is hit, the search by distance takes over. That may return the source
    // again, which Connect turns down.
    if (tower && tower != sourceBuildAi.Get()) return tower;
    return _movePos ? BuildServices::Instance().GetClosestBuildAi(*_movePos) : nullptr;
}
