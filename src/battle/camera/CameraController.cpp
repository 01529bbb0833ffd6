/*
 * Moves the camera's rig from view to view and tells the rest of the game when a move has begun
 * and ended. SetCamera has the target pose worked out by Aim, then StartMove runs a tween that
 * blends towards it from the last placed pose. LateUpdate raises AcTimeOver and later AcMoveOver,
 * to which the battle's opening and the tutorials are tied. OnChange stays set throughout, so a
 * second SetCamera is refused until the first move is complete.
 */
#include "battle/camera/CameraController.h"

#include "battle/levels/LevelServices.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildServices.h"
#include "engine/render/Camera.h"
#include "engine/render/PropertyBlock.h"
#include "engine/tween/Tween.h"
#include "ui/UIServices.h"

using namespace engine;

namespace {

constexpr const char* kPauseToken = "CameraController";

}  // namespace

void CameraController::Awake() {
    AcTimeOver.Add({this, &CameraController::OnTimeOver});
    AcMoveOver.Add({this, &CameraController::MoveOver});
    _mainCamera = Owner().FindComponentInChildren<Camera>();
    if (!_mainCamera) _mainCamera = Owner().AddComponent<Camera>();
    if (ShowObj) ShowObj->SetActive(true);
}

void CameraController::Start() {
    _lessons.Subscribe(*this);
    UseSettings(CameraType::Main);
    // The list replaces the whole pose, so the shadow distance that UseSettings has just stored is
    // passed back in.
    _target = {nowCameraMeg.Pos, nowCameraMeg.Angle, nowCameraMeg.FieldOfView, _target.ShadowDistance};
    Place(_target);
    BuildServices::MapMoveUp(true);
    ChangeFV(0);
}

bool CameraController::SetCamera(CameraType target) {
    if (OnChange) return false;
    OldCameraType = std::exchange(MyCameraType, target);
    BattleServices::Instance().CurGameType = GameType::N;
    Aim(target);

    // The player left the last battle looking down on it, so this one opens that way.
    if (target == CameraType::Battle && FVCamera == CameraType::BattleModel_0) {
        // Blend leaves the lens alone on the way to BattleModel_0, so the battle's field of view
        // is put in place beforehand. StartMove has not run yet and OnChange is still false, so
        // the nested call is accepted. It aims on top of the battle's pose, and OldCameraType
        // becomes Battle.
        usePlayGame = true;
        _pose.FieldOfView = _target.FieldOfView;
        Place(_pose);
        return SetCamera(CameraType::BattleModel_0);
    }
    StartMove();
    return true;
}

void CameraController::SetCameraWhenFree(CameraType target) {
    // A newer wish replaces an older one. During a move to Main, asking for Battle and then for
    // Main again leaves nothing waiting.
    _nextView.reset();
    if (!SetCamera(target) && target != MyCameraType) _nextView = target;
}

void CameraController::StartMove() {
    OnChange = _isMoving = true;
    timer.x = 0;
    Tween::Cancel(Owner());
    Tween::Start(nowCameraMeg.GetChangeTime(OldCameraType), [this, from = _pose](float v) { Blend(from, v); })
        .Target(Owner())
        .OnComplete([this] { _isMoving = false; });
}

/// Between the two battle views the lens stays as it is, and the towers lean instead.
void CameraController::Blend(const Pose& from, float progress) {
    const CameraMeg& view = nowCameraMeg;
    // Each property follows its own curve if the settings give it one, and the default curve
    // otherwise.
    const auto eased = [&](bool hasOwn, const Curve& own) {
        return (hasOwn ? own : view.DefaultAnimationCurve).Evaluate(progress);
    };
    Pose pose = from;
    pose.Position = glm::mix(from.Position, _target.Position, eased(view.MyPos, view.PosAnimationCurve));
    pose.Angles = glm::mix(from.Angles, _target.Angles, eased(view.MyRote, view.RoteAnimaCur));
    pose.ShadowDistance = glm::mix(from.ShadowDistance, _target.ShadowDistance, progress);
    if (MyCameraType == CameraType::BattleModel_0) {
        ChangeFV(progress);
    } else if (MyCameraType == CameraType::BattleModel_1) {
        ChangeFV(1 - progress);
    } else {
        const float zoom = eased(view.MyDistance, view.DistanceAnimationCurve);
        pose.FieldOfView = glm::mix(from.FieldOfView, _target.FieldOfView, zoom);
    }
    Place(pose);
}

/// The pose is kept because angles cannot be read back from a rig that looks straight down.
void CameraController::Place(const Pose& pose) {
    _pose = pose;
    Owner().SetPosition(pose.Position);
    Owner().SetEulerAngles(pose.Angles);
    _mainCamera->FieldOfView = pose.FieldOfView;
    App().Screen.ShadowDistance = pose.ShadowDistance;
}

void CameraController::ChangeFV(float value) {
    ShaderGlobals().SetFloat("_VertexPosOffset", value);
}

void CameraController::MoveCameraPos() {
    if (!OnChange) return;
    // The wait of 0.001 seconds puts AcTimeOver in the first frame whose time step reaches it. The
    // end of the move waits for this timer as well as for the tween, so AcTimeOver comes first
    // even if the tween ends at once.
    if (timer.x < timer.y) {
        timer.x += DeltaTime();
        if (timer.x >= timer.y) AcTimeOver(MyCameraType);
    }
    if (_isMoving || timer.x < timer.y) return;

    // A view that is left again at once is not arrived at, lest it open its window or start its lesson.
    if (!_nextView) Guarded([this] { AcMoveOver(MyCameraType); });
    // Cleared after the event, so that its handlers still see usePlayGame, and before the waiting
    // move, which SetCamera would otherwise refuse. A handler that calls SetCameraWhenFree has its
    // view started here.
    OnChange = usePlayGame = false;
    if (const auto next = std::exchange(_nextView, std::nullopt)) SetCamera(*next);
}

bool CameraController::EntersBattle(CameraType type) const {
    return type == CameraType::Battle || (type == CameraType::BattleModel_0 && usePlayGame);
}

// The battle is built and paused while the camera is still travelling; MoveOver lifts the pause
// with the same token. Changing views inside a battle passes through neither branch.
void CameraController::OnTimeOver(CameraType type) {
    if (!EntersBattle(type) || _nextView) return;
    LevelServices::Instance().DoStartLevel(false);
    UIServices::Instance().Open(UiEnum::Panel_Battle);
    BattleServices::Instance().GamePause(true, kPauseToken);
}

void CameraController::MoveOver(CameraType type) {
    if (EntersBattle(type)) {
        BattleServices::Instance().GamePause(false, kPauseToken);
        BattleServices::Instance().SetShowBtn_Pause(true);
    } else if (type == CameraType::Main) {
        UIServices::Instance().Open(UiEnum::Panel_Main);
    }
}
