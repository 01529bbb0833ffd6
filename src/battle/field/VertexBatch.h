#pragma once

#include <memory>

#include "engine/scene/GameObject.h"

namespace engine {
class Material;
}

/// Marks a mesh for `VertexBatch`.
class CombineTag : public engine::Component {};

/// For a layout editor: bakes the marked meshes below its object into one floor mesh, textured from above.
class VertexBatch : public engine::Component {
public:
    engine::GameObject& Combine() const;

    std::shared_ptr<engine::Material> mat;
    engine::Vec2i MapSizeMax{1};
};
