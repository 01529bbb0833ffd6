#pragma once

#include "engine/core/Math.h"

namespace engine {

/// How the world is looked at in one pass.
struct View {
    Mat4 WorldToClip{1};
    /// The directions in the world that the viewer sees as right, up and away.
    Vec3 Right = kRight;
    Vec3 Up = kUp;
    Vec3 Forward = kForward;
    /// How far along z each unit of height is moved before `WorldToClip`: how far what it shows leans up the screen.
    float Lean = 0;
};

}  // namespace engine
