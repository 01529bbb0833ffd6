/*
 * Turns renderers into batches of instances that share a mesh part, a material and a shadow flag.
 * A frame runs `Begin`, `Take` for each renderer, then `Finish`. Opaque renderers submit
 * themselves at once, while transparent ones wait until `Finish` has sorted them. Both kinds come
 * back through `Add`, which picks a batch by key and appends the instance's vectors to it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

Vertex QuadCorner(float u, float v) {
    // V runs downwards while y runs up: corner (0, 0) lands at (-0.5, 0.5), the top left.
    return {.Position = {u - 0.5f, 0.5f - v, 0}, .Normal = -kForward, .Uv = {u, v}};
}

void Append(Batch& batch, const Material& material, const Mat4& toWorld, const PropertyBlock& properties) {
    const std::size_t start = batch.Count++ * batch.Stride;
    // Grows to twice the need, so that appending rarely copies. With a stride of 5, the first
    // instance makes room for 10 vectors, and the third, which needs 15, for 30.
    if (batch.Storage.size() < start + batch.Stride) batch.Storage.resize(2 * (start + batch.Stride));
    Vec4* next = &batch.Storage[start];
    const Vec4 x = toWorld[0], y = toWorld[1], z = toWorld[2], origin = toWorld[3];
    *next++ = {x.x, y.x, z.x, origin.x};
    *next++ = {x.y, y.y, z.y, origin.y};
    *next++ = {x.z, y.z, z.z, origin.z};
    // Walks in step with the shader's instanced properties, so it must advance even where the
    // renderer's own value is used.
    const Vec4* shared = material.Digested().Instanced.data();
    for (const Shader::InstancedProperty& property : material.GetShader().Instanced()) {
        const Vec4* own = properties.Find(property.Id);
        *next++ = own ? *own : *shared;
        ++shared;
    }
}

}  // namespace

DrawList::DrawList()
    : _quad({QuadCorner(0, 0), QuadCorner(1, 0), QuadCorner(1, 1), QuadCorner(0, 1)}, {0, 1, 2, 0, 2, 3}) {}

void DrawList::Begin() {
    constexpr std::size_t kMostIdleBatches = 512;
    // Has to run before the counts are reset, as a count of 0 here means that the last frame did
    // not use the batch. With 600 entries of which 50 were used, 600 exceeds 562 and the 550 idle
    // ones go. The recent pointers are cleared because they may point at erased entries.
    if (_opaque.size() > _batches.size() + kMostIdleBatches) {
        std::erase_if(_opaque, [](const auto& entry) { return entry.second.Count == 0; });
        _recent.fill(nullptr);
    }
    for (Batch* batch : _batches) batch->Count = 0;
    _batches.clear();
    _transparent.clear();
    _blendedCount = 0;
}

void DrawList::Take(const Renderer& renderer, const View& view) {
    const auto& materials = renderer.SharedMaterials();
    if (materials.empty()) return;
    if (materials.front()->GetShader().IsTransparent()) {
        _transparent.push_back(&renderer);
    } else {
        renderer.Submit(*this, view);
    }
}

void DrawList::Finish(const View& view) {
    std::ranges::sort(_transparent, {}, [](const Renderer* renderer) {
        // The instance id settles ties, so that equal layers and orders do not swap places between
        // frames.
        return std::tuple(renderer->SortingLayer, renderer->SortingOrder, renderer->InstanceId());
    });
    for (const Renderer* renderer : _transparent) renderer->Submit(*this, view);

    // Small things stand in front of large ones, such as the ground, whose hidden pixels are then never shaded.
    // Crowds come last, so that a software renderer fills the ground while it works through their vertices.
    std::ranges::sort(_batches, {}, [](const Batch* batch) {
        return std::tuple(batch->IsCrowd(), batch->Mesh->Radius(), batch->Key);
    });
    // Pointers into `_blended` are taken only now, as the vector may move its batches while it
    // grows. Being in this list also gets their counts reset by the next `Begin`.
    for (std::size_t index = 0; index < _blendedCount; ++index) _batches.push_back(&_blended[index]);
}

void DrawList::Add(const Mesh& mesh, std::size_t part, const Material& material, const Mat4& toWorld,
                   const PropertyBlock& properties, bool castsShadows) {
    const Shader& shader = material.GetShader();
    castsShadows &= !shader.IsTransparent();
    // The lowest bit holds the shadow flag and the part sits above it: part 2 with shadows gives
    // 5. The mesh's id starts at bit 16.
    const std::uint64_t key =
        material.Digested().BatchKey ^ (static_cast<std::uint64_t>(mesh.InstanceId()) << 16 | part << 1 | castsShadows);
    Batch& batch = shader.IsTransparent() ? BlendedBatch(key) : OpaqueBatch(key);
    // The first instance of a frame describes the batch anew, but hands its old storage on so that
    // the memory is reused.
    if (batch.Count == 0) {
        batch = {&mesh,     part,
                 &material, castsShadows,
                 key,       Shader::kMatrixRows + shader.Instanced().size(),
                 0,         std::move(batch.Storage)};
        if (!shader.IsTransparent()) _batches.push_back(&batch);
    }
    Append(batch, material, toWorld, properties);
}

Batch& DrawList::OpaqueBatch(std::uint64_t key) {
    // A batch bears its key from its first use on, and the map does not move its entries.
    Batch*& recent = _recent[key * 0x9e3779b97f4a7c15u >> 60];
    // The shift leaves the top four bits of the product, an index from 0 to 15. A slot taken by
    // another key is simply pointed at the right batch.
    if (!recent || recent->Key != key) recent = &_opaque[key];
    return *recent;
}

/// Blended things keep their order, so only neighbours in that order share a batch.
Batch& DrawList::BlendedBatch(std::uint64_t key) {
    // Only the latest batch is compared: keys A, A, B, A make three batches, so the last A is
    // still drawn over B.
    if (_blendedCount == 0 || _blended[_blendedCount - 1].Key != key) ++_blendedCount;
    if (_blended.size() < _blendedCount) _blended.emplace_back();
    return _blended[_blendedCount - 1];
}

}  // namespace engine
