#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/scene/Object.h"

namespace engine {

struct Vertex {
    Vec3 Position{};
    Vec3 Normal = kUp;
    Vec2 Uv{};
    Vec4 Color{1};  ///< sRGB.
    Vec2 Side{};    ///< How much `Color` is multiplied by "_Color" (x) and by "_DarkColor" (y); together at most 1.
};

/// The run of a mesh's indices that one material covers.
struct SubMesh {
    int FirstIndex = 0;
    int IndexCount = 0;
};

/// Triangles. The front of the triangle (a, b, c) is the side that cross(b - a, c - a) points to.
class Mesh : public Object {
public:
    /// Without `parts`, all indices are one part. Throws when an index or a part is out of range.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<SubMesh> parts = {});

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    /// For moving the vertices, but not for changing their number.
    std::span<Vertex> EditVertices();
    /// Rises with every edit.
    unsigned Revision() const { return _revision; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<SubMesh>& Parts() const { return _parts; }
    /// How far the mesh reached from its origin when it was made.
    float Radius() const { return _radius; }

    /// The copy on the graphics card, brought up to date.
    const gl::Geometry& Uploaded() const;

    std::string Name;

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _parts;
    float _radius = 0;
    mutable std::optional<gl::Geometry> _geometry;
    unsigned _revision = 1;
    mutable unsigned _uploadedRevision = 0;
};

}  // namespace engine
