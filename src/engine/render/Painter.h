#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

/// What all shaders of one pass are given.
struct Pass {
    ShaderPass Kind = ShaderPass::Color;
    Mat4 WorldToClip{1};
    Mat4 WorldToShadow{1};
    PropertyValues<12> Values;
};

/// Turns a draw list into OpenGL calls.
class Painter {
public:
    /// The texture unit on which shaders find the shadow map.
    static constexpr int kShadowUnit = 7;

    Painter();

    /// Sends the list's instances to the graphics card, once for all its passes.
    void Upload(const DrawList& list);
    /// Sets culling, blending and depth writes for each batch; the target and the depth test are the caller's.
    void Paint(const DrawList& list, const Pass& pass) const;

private:
    void Bind(const Material& material, const Pass& pass) const;
    void Draw(const Batch& batch, std::size_t offset) const;

    gl::Name _instances{gl::Name::Kind::Buffer};
    std::vector<Vec4> _staging;
    Texture _white;
};

}  // namespace engine
