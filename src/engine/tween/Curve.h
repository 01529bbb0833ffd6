#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/Enums.h"

namespace engine {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, SineInOut, BackIn, BackOut };
BOOST_DESCRIBE_ENUM(Ease, Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, SineInOut, BackIn, BackOut)

/// Bends a progress from 0 to 1; the two `Back` eases overshoot on the way.
float Eased(Ease ease, float progress);

struct CurveKey {
    float Time = 0;
    float Value = 0;
    float Slope = 0;
};
BOOST_DESCRIBE_STRUCT(CurveKey, (), (Time, Value, Slope))

/// A smooth function through keys in rising order of time, level beyond its ends. Without keys it is 0 everywhere.
struct Curve {
    std::vector<CurveKey> Keys;

    float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(Curve, (), (Keys))

}  // namespace engine
