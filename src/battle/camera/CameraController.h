#pragma once

#include <optional>

#include "battle/camera/CameraLessons.h"
#include "config/tuning/CameraMeg.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInstance.h"
#include "ui/ports/BattleLens.h"

namespace engine {
class Camera;
}

/// Moves its object, the camera's rig, between the views of the game. Much hangs on the two moments of such a move: a
/// battle is built just after it starts, and released, or the main screen opened, when it is complete.
class CameraController : public engine::SceneInstance<CameraController>, public BattleLens {
public:
    /// The camera is the first one on or below the rig. `showObj` is the scenery of the main view.
    explicit CameraController(engine::GameObject* showObj = nullptr) : ShowObj(showObj) {}

    /// Starts a move; false, with nothing changed, while another is under way.
    bool SetCamera(CameraType target);
    /// Starts the move now, or as soon as the one under way is complete.
    void SetCameraWhenFree(CameraType target);

    static bool IsInBattle(CameraType type) { return type != CameraType::Main && type != CameraType::SkinShop; }
    bool IsBattle() const { return IsInBattle(MyCameraType); }
    void SetCurCameraFieldView(float degrees) override { CurCameraFieldView = degrees; }
    /// How far towers lean up the screen: 0 in the slanted view and 1 from straight above.
    static void ChangeFV(float value);

    // The logo: CameraLogo.cpp.

    /// Makes it, for the loading window.
    engine::GameObject& InitLogo();
    /// Hangs it over the main view.
    void ResetLogoPos();
    void ShowLogo(bool isShow);

    void Awake() override;
    void Start() override;
    void LateUpdate() override { MoveCameraPos(); }

    engine::Event<CameraType> AcTimeOver;  ///< Just after a move has started.
    engine::Event<CameraType> AcMoveOver;  ///< When it is complete; `OnChange` is still set.

    CameraType OldCameraType = CameraType::Main;
    CameraType MyCameraType = CameraType::Main;
    CameraType FVCamera = CameraType::BattleModel_1;  ///< The battle view that the player chose last.
    bool OnChange = false;                            ///< A move is under way.
    float CurCameraFieldView = 0;
    engine::Ref<engine::GameObject> ShowObj;

private:
    /// All that a move changes.
    struct Pose {
        engine::Vec3 Position{};
        engine::Vec3 Angles{};
        float FieldOfView = 0;
        float ShadowDistance = 0;
    };

    // Where each view is, and what it shows: CameraViews.cpp.
    void Aim(CameraType target);
    void AimAtMain();
    void AimAtSkinShop();
    void AimAtBattle();
    void AimFromAbove();
    void AimAslant();
    void UseSettings(CameraType view);
    void ShowMainScenery(bool isShow);

    void StartMove();
    void Blend(const Pose& from, float progress);
    void Place(const Pose& pose);
    void MoveCameraPos();
    /// Whether a move to that view comes from outside the battle.
    bool EntersBattle(CameraType type) const;
    void OnTimeOver(CameraType type);
    void MoveOver(CameraType type);

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::GameObject> _logo;
    CameraLessons _lessons;

    CameraMeg nowCameraMeg;
    Pose _pose;
    Pose _target;
    engine::Vec2 timer{0, 0.001f};  ///< Seconds since the move started, and until `AcTimeOver`.
    bool _isMoving = false;
    bool usePlayGame = false;  ///< A battle is opening straight into the top-down view.
    std::optional<CameraType> _nextView;
};
