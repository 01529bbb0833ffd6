#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture to draw into, with depth and stencil.
class RenderTarget {
public:
    /// With `samples` above 0 edges are smoothed, and the picture can only be copied to a target of its size.
    RenderTarget(Vec2i size, int samples);

    Vec2i Size() const { return _size; }
    /// Makes it the target and sets the viewport.
    void Bind() const;
    void CopyTo(const RenderTarget& other) const;
    void CopyToWindow(Vec2i corner, Vec2i size) const;
    Image ReadPixels() const;

private:
    void Blit(unsigned framebuffer, Vec2i corner, Vec2i size) const;

    Vec2i _size;
    gl::Name _framebuffer{gl::Name::Kind::Framebuffer};
    gl::Name _color{gl::Name::Kind::Renderbuffer};
    gl::Name _depthAndStencil{gl::Name::Kind::Renderbuffer};
};

}  // namespace engine
