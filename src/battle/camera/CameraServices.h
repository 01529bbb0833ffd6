/*
 * Writes a stored or a default pose straight to the main camera, which must exist because Place
 * does not check for it.
 */
#pragma once

#include "config/levels/LevelConfig.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/Singleton.h"

/// Puts the main camera somewhere at once, without a move.
class CameraServices : public Singleton<CameraServices> {
public:
    void SetCameraData(const LevelConfig& config) { Place(config.CameraSaveData); }
    // Also resets the scale, which SetCameraData leaves as it is.
    void SetDefaultCameraData() {
        Place({.Postion = {0, 75.7f, -45.91f}, .Rotation = {61.13f, 0, 0}, .FieldOfView = 25.1f});
        engine::Camera::Main()->Owner().SetLocalScale(engine::Vec3(1));
    }

private:
    static void Place(const CameraSaveData& pose) {
        engine::Camera& camera = *engine::Camera::Main();
        camera.Owner().SetPosition(pose.Postion);
        camera.Owner().SetEulerAngles(pose.Rotation);
        camera.FieldOfView = pose.FieldOfView;
    }
};
