#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Draws a mesh, each of its parts with the material at the same position.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) : Renderer(other), Mesh(other.Mesh), _isCrowded(other._isCrowded) {}

    /// Takes "Mesh" too.
    void Read(const Json& values, Archive& archive) override;
    void Submit(DrawList& list, const View& view) const override;
    void OnEnable() override;
    void OnDisable() override;

    /// One of a crowd, while opaque, is drawn from `Crowds`, which take its mesh, materials and shadows as they are
    /// when it starts to run: after changing them while it runs, `Regroup` it. Its owner and `Properties` are read as
    /// they are in every frame.
    bool IsCrowded() const { return _isCrowded; }
    void SetCrowded(bool crowded);
    void Regroup();

    std::shared_ptr<engine::Mesh> Mesh;

private:
    friend class Crowds;

    bool _isCrowded = false;
    bool _isInCrowd = false;  ///< Then its place there is `RunningIndex`.
};

}  // namespace engine
