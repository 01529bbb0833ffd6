/*
 * Sorts faces into one surface per kind of side colour and joins corners that agree in position,
 * normal, colour and bone. The indices of each surface start at 0, so with AllVertices they must
 * be shifted by the vertex counts of the surfaces before.
 */
#include "pack/models/WeldedMesh.h"

#include <map>
#include <tuple>

namespace pack {
namespace {

WeldedMesh::Surface Weld(const Faces& faces, SideColor side) {
    using Cell = std::array<int, 3>;
    // Shrinking a normal before it is put on the grid makes its cells 16 times as wide, so
    // slightly different normals still join.
    constexpr float kNormalCoarseness = 1 / 16.0f;
    WeldedMesh::Surface surface{side};
    std::map<std::tuple<Cell, Cell, Cell, int>, std::uint32_t> indices;
    for (const Face& face : faces) {
        if (face.Paint.Side != side) continue;
        for (int corner = 0; corner < 3; ++corner) {
            const WeldedMesh::Vertex vertex{face.Corners[corner], face.Normals[corner], face.Paint.Color, face.Bone};
            // The size is the index that a new vertex will get. For a known key nothing is
            // inserted, and the first corner's exact values stand for all.
            const auto [entry, isNew] =
                indices.try_emplace({GridCell(vertex.Position), GridCell(vertex.Normal * kNormalCoarseness),
                                     GridCell(vertex.Color), face.Bone},
                                    surface.Vertices.size());
            if (isNew) surface.Vertices.push_back(vertex);
            surface.Indices.push_back(entry->second);
        }
    }
    return surface;
}

}  // namespace

WeldedMesh::WeldedMesh(const Faces& faces) {
    for (const SideColor side : {SideColor::None, SideColor::Light, SideColor::Dark}) {
        if (Surface surface = Weld(faces, side); !surface.Indices.empty()) Surfaces.push_back(std::move(surface));
    }
}

std::vector<WeldedMesh::Vertex> WeldedMesh::AllVertices() const {
    std::vector<Vertex> all;
    for (const Surface& surface : Surfaces) all.insert(all.end(), surface.Vertices.begin(), surface.Vertices.end());
    return all;
}

}  // namespace pack
