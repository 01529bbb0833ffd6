#pragma once

#include <boost/describe/class.hpp>

#include "config/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/tween/Curve.h"

/// A view, and how the camera moves into it. A channel whose `My...` flag is set eases by its own curve.
struct CameraMeg {
    float FieldOfView = 0;
    engine::Vec3 Pos{};
    engine::Vec3 Angle{};
    engine::OrderedMap<CameraType, float> ChangeTime;  ///< Seconds, by the view that the camera comes from.
    engine::Curve DefaultAnimationCurve;
    bool MyPos = false;
    engine::Curve PosAnimationCurve;
    int ShadowDistance = 0;
    bool MyDistance = false;
    engine::Curve DistanceAnimationCurve;  ///< Of the field of view.
    bool MyRote = false;
    engine::Curve RoteAnimaCur;
    bool MyMatrixLerp = false;
    engine::Curve MatrixLerpAnimaCur;

    float GetChangeTime(CameraType from) const { return ChangeTime.ValueOr(from, 1); }
};
BOOST_DESCRIBE_STRUCT(CameraMeg, (),
                      (FieldOfView, Pos, Angle, ChangeTime, DefaultAnimationCurve, MyPos, PosAnimationCurve,
                       ShadowDistance, MyDistance, DistanceAnimationCurve, MyRote, RoteAnimaCur, MyMatrixLerp,
                       MatrixLerpAnimaCur))
