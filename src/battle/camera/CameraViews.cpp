/*
 * Works out where the camera should go for each view and switches the scenery that belongs to it.
 * Aim picks the method for the view; it loads that view's settings and fills in `_target`, which
 * the move then blends towards. The scenery, the logo and the pause button change at once, when
 * the move is ordered. The battle views read the current level's layout, so a level must be chosen
 * before they are aimed at.
 */
#include "battle/camera/CameraController.h"
#include "battle/levels/LevelServices.h"
#include "battle/ports/SoldierOutfitter.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildServices.h"
#include "config/tuning/GameConfigService.h"
#include "engine/render/Camera.h"
#include "framework/Port.h"
#include "framework/events/EventServices.h"

using namespace engine;

namespace {

const LevelConfig& Layout() {
    return *LevelServices::Instance().CurLevelConfig;
}

void AskForLogo(bool isShow) {
    EventServices::Broadcast(CustomEvent::CustomEventType::IsShowLogo, isShow);
}

}  // namespace

void CameraController::Aim(CameraType target) {
    switch (target) {
        case CameraType::Main: return AimAtMain();
        case CameraType::SkinShop: return AimAtSkinShop();
        case CameraType::Battle: return AimAtBattle();
        case CameraType::BattleModel_0: return AimFromAbove();
        case CameraType::BattleModel_1: return AimAslant();
        // Names a set of settings that AimFromAbove uses, not a view to aim at, so the target
        // stays as it was.
        case CameraType::MainToBattleModel_0: return;
    }
}

void CameraController::UseSettings(CameraType view) {
    nowCameraMeg = GameConfigService::Instance().GetCameraMeg(view);
    _target.ShadowDistance = static_cast<float>(nowCameraMeg.ShadowDistance);
}

void CameraController::AimAtMain() {
    UseSettings(CameraType::Main);
    _target.Position = nowCameraMeg.Pos;
    _target.Angles = nowCameraMeg.Angle;
    _target.FieldOfView = nowCameraMeg.FieldOfView;
    _mainCamera->Orthographic = false;
    _mainCamera->ResetProjectionMatrix();
    // Set at once, because Blend changes this value on moves to the two battle models and not on a
    // move to Main.
    ChangeFV(0);
    ShowMainScenery(true);
}

/// On a screen wider than the design the camera stands lower, so that the soldier stays above the shop's panel.
void CameraController::AimAtSkinShop() {
    constexpr float kDesignRatio = 375.0f / 812;
    UseSettings(CameraType::SkinShop);
    const Vec2 screen = App().Host.ScreenSize();
    const float height = nowCameraMeg.Pos.y;
    // The height shrinks by as much as the ratio exceeds the design's. A screen of 1125 by 1624
    // has 1.5 times that ratio, so a height of 10 becomes 5; a narrower screen raises the camera
    // instead.
    _target.Position = {0, height - height / kDesignRatio * (screen.x / screen.y - kDesignRatio), nowCameraMeg.Pos.z};
    _target.Angles = nowCameraMeg.Angle;
    _target.FieldOfView = nowCameraMeg.FieldOfView;
    AskForLogo(false);
    Port<SoldierOutfitter>::Get().ShowRole(true);
}

void CameraController::AimAtBattle() {
    UseSettings(CameraType::Battle);
    _target.Position = Layout().CameraSaveData.Postion;
    _target.Angles = Layout().CameraSaveData.Rotation;
    // Comes from SetCurCameraFieldView rather than the settings, so that must have been called
    // before the move.
    _target.FieldOfView = CurCameraFieldView;
    BattleServices::Instance().SetShowBtn_Pause(false);
    ShowMainScenery(false);
}

/// At the height of the slanted view, over the middle of the floor.
void CameraController::AimFromAbove() {
    FVCamera = CameraType::BattleModel_0;
    UseSettings(usePlayGame ? CameraType::MainToBattleModel_0 : CameraType::BattleModel_0);
    const MapPlaneData& floor = Layout().MyMapPlaneData;
    const int rows = floor.MapSize.y;
    // With the floor's offsets at 0, 9 rows give 4.5 and 10 rows give 5.5. Position x and y are
    // not written, and so keep the values of the view aimed at before.
    _target.Position.z = floor.MapPos.z + floor.MapPosAmend.z + static_cast<float>(rows) / 2 + (rows % 2 ? 0 : 0.5f);
    _target.Angles = {90, 0, 0};
}

void CameraController::AimAslant() {
    FVCamera = CameraType::BattleModel_1;
    UseSettings(CameraType::BattleModel_1);
    // The field of view is left out, since Blend does not change the lens on the way to this view.
    _target.Position = Layout().CameraSaveData.Postion;
    _target.Angles = Layout().CameraSaveData.Rotation;
}

void CameraController::ShowMainScenery(bool isShow) {
    BuildServices::MapMoveUp(isShow);
    Port<SoldierOutfitter>::Get().ShowRole(isShow);
    if (ShowObj) ShowObj->SetActive(isShow);
    AskForLogo(isShow);
}
