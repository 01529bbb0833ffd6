#pragma once

#include <cstdint>
#include <vector>

#include "pack/models/Faces.h"

namespace pack {

/// Faces with their equal corners joined: the form in which a model is written and baked.
struct WeldedMesh {
    struct Vertex {
        engine::Vec3 Position;
        engine::Vec3 Normal;
        engine::Vec3 Color;
        int Bone;
    };
    /// All triangles of one kind of colour.
    struct Surface {
        SideColor Side;
        std::vector<Vertex> Vertices;
        std::vector<std::uint32_t> Indices;
    };

    explicit WeldedMesh(const Faces& faces);

    /// The vertices of one surface after another, which is their order in the loaded model too.
    std::vector<Vertex> AllVertices() const;

    std::vector<Surface> Surfaces;  ///< None is empty.
};

}  // namespace pack
