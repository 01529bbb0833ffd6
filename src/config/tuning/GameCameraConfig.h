#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "config/tuning/CameraMeg.h"
#include "engine/scene/Object.h"

/// The camera's views.
struct GameCameraConfig : engine::Object {
    engine::OrderedMap<CameraType, CameraMeg> CameraMegs;
    engine::Vec2 CameraFieldView{};         ///< In battle: on screens up to twice as tall as wide, and on taller ones.
    std::vector<engine::Vec3> MianRolePos;  ///< The position and the angles of the main screen's soldier.
};
BOOST_DESCRIBE_STRUCT(GameCameraConfig, (), (CameraMegs, CameraFieldView, MianRolePos))
