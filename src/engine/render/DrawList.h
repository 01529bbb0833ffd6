#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

/// What one draw call shows: every instance of one part of a mesh in one look.
struct Batch {
    const engine::Mesh* Mesh = nullptr;
    std::size_t Part = 0;
    const engine::Material* Material = nullptr;
    bool CastsShadows = false;
    std::uint64_t Key = 0;
    std::size_t Stride = 0;  ///< The vectors of one instance: its matrix rows, then the shader's instanced properties.
    std::size_t Count = 0;
    std::vector<Vec4> Storage;  ///< Only grows.

    /// So many instances that their vertices cost more than their pixels.
    bool IsCrowd() const { return Count >= 32; }
    std::span<const Vec4> Instances() const { return {Storage.data(), Count * Stride}; }
};

/// Sorts renderers into batches. It points at their meshes and materials, so it is good until the scene changes.
/// It keeps its memory from frame to frame.
class DrawList {
public:
    DrawList();

    void Begin();
    void Take(const Renderer& renderer, const View& view);
    void Finish(const View& view);

    /// For `Renderer::Submit`.
    void Add(const Mesh& mesh, std::size_t part, const Material& material, const Mat4& toWorld,
             const PropertyBlock& properties, bool castsShadows);
    /// A square of side 1 around the origin of the xy plane, with uv (0, 0) at its top left.
    void AddQuad(const Material& material, const Mat4& toWorld, const PropertyBlock& properties) {
        Add(_quad, 0, material, toWorld, properties, true);
    }

    /// In drawing order: the opaque ones, then the transparent ones.
    const std::vector<Batch*>& Batches() const { return _batches; }

private:
    Batch& OpaqueBatch(std::uint64_t key);
    Batch& BlendedBatch(std::uint64_t key);

    Mesh _quad;
    std::unordered_map<std::uint64_t, Batch> _opaque;
    /// The opaque batches met last, by a few bits of their keys. Renderers of a kind come in runs, or in turns with a
    /// few other kinds, so most of them find their batch here without hashing.
    std::array<Batch*, 16> _recent{};
    std::vector<Batch> _blended;
    std::size_t _blendedCount = 0;
    std::vector<const Renderer*> _transparent;
    std::vector<Batch*> _batches;
};

/// The matrix that lays the quad of `AddQuad` around `centre` with these two sides.
inline Mat4 QuadAt(Vec3 centre, Vec3 width, Vec3 height) {
    return {Vec4(width, 0), Vec4(height, 0), Vec4(0), Vec4(centre, 1)};
}

}  // namespace engine
