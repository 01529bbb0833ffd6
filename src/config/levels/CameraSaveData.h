#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Math.h"

/// The slanted battle view of a layout.
struct CameraSaveData {
    engine::Vec3 Postion{};
    engine::Vec3 Rotation{};
    float FieldOfView = 0;
};
BOOST_DESCRIBE_STRUCT(CameraSaveData, (), (Postion, Rotation, FieldOfView))
