#pragma once

#include <vector>

#include "config/gpu/GPUAnimaConfig.h"
#include "engine/render/Image.h"
#include "pack/models/WeldedMesh.h"

namespace pack {

class Rig;

/// Every pose of a mesh as pictures for the shader "baked": a column for each vertex and a row for each frame.
struct BakedAnimation {
    /// The size of texture that every OpenGL ES 3 device has.
    static constexpr int kLargestSide = 2048;

    /// Bakes the clips of the rig's `BakedLayers`, one after another.
    BakedAnimation(const WeldedMesh& mesh, const Rig& rig);

    GPUAnimaConfig Config;  ///< All but the names of the textures.
    /// The two bytes of each coordinate, as a fraction of the way from `PositionMin` to `PositionMax`.
    engine::Image HighBytes;
    engine::Image LowBytes;
    engine::Image Normals;
};

}  // namespace pack
