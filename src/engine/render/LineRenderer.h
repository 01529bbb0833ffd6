#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A band that lies flat along points of the world. Its u runs from 0 to 1 along each stretch, its v across it.
class LineRenderer : public Renderer {
public:
    /// Takes "Width" too.
    void Read(const Json& values, Archive& archive) override;
    void Submit(DrawList& list, const View& view) const override;

    std::vector<Vec3> Positions;
    float Width = 1;
};

}  // namespace engine
