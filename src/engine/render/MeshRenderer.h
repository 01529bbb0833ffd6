#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Draws a mesh, each of its parts with the material at the same position.
class MeshRenderer : public Renderer {
public:
    /// Takes "Mesh" too.
    void Read(const Json& values, Archive& archive) override;
    void Submit(DrawList& list, const View& view) const override;

    std::shared_ptr<engine::Mesh> Mesh;
};

}  // namespace engine
