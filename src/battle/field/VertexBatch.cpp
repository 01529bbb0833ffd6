/*
 * Walks the corners of the marked meshes, moves them into world space and welds those at equal
 * positions, then builds a single mesh from the result.
 */
#include "battle/field/VertexBatch.h"

#include "engine/core/Application.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

GameObject& VertexBatch::Combine() const {
    const auto began = App().Host.Now();
    // One divisor for both axes keeps the texture undistorted: on a 20 by 10 map, the point x =
    // 10, z = 5 gets UV (0.5, 0.25).
    const auto side = static_cast<float>(std::max(MapSizeMax.x, MapSizeMax.y));
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const CombineTag* marked : Owner().ComponentsInChildren<CombineTag>()) {
        const Mesh& mesh = *marked->Owner().GetComponent<MeshRenderer>().Mesh;
        for (const std::uint32_t corner : mesh.Indices()) {
            const Vec3 point = marked->Owner().TransformPoint(mesh.Vertices()[corner].Position);
            // Positions must match exactly, so corners apart by a rounding error stay separate.
            // The search is linear, which makes large floors slow.
            const auto known = std::ranges::find(vertices, point, &Vertex::Position);
            // For a new point this is the current vertex count, the very index it gets below. It
            // must be worked out before `push_back`, which can invalidate `known`.
            indices.push_back(static_cast<std::uint32_t>(known - vertices.begin()));
            if (known == vertices.end()) vertices.push_back({.Position = point, .Uv = Vec2(point.x, point.z) / side});
        }
    }
    LogInfo("{0}@{0}@{1}", vertices.size(), indices.size());
    LogInfo("{}", (App().Host.Now() - began) / std::chrono::milliseconds(1));

    GameObject& plane = GameObject::Create("plane");
    auto& renderer = plane.AddComponent<MeshRenderer>();
    renderer.Mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    renderer.Mesh->Name = "GridMesh";
    renderer.SetSharedMaterial(mat);
    return plane;
}
