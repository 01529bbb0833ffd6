#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture to draw into, with a 16-bit depth when it is for a scene: the camera draws its planes in to what it sees,
/// which leaves that ample.
class RenderTarget {
public:
    /// With `samples` above 0 edges are smoothed, and the picture can only be copied to a target of its size.
    RenderTarget(Vec2i size, int samples, bool hasDepth = true);

    Vec2i Size() const { return _size; }
    /// Makes it the target and sets the viewport to all of it, or to its bottom left corner of `used` pixels.
    void Bind() const { Bind(_size); }
    void Bind(Vec2i used) const;
    /// Stretches the whole of it, or its bottom left corner of `used` pixels, over the whole of `other`.
    void CopyTo(const RenderTarget& other) const { CopyTo(other, _size); }
    void CopyTo(const RenderTarget& other, Vec2i used) const;
    void CopyToWindow(Vec2i corner, Vec2i size) const;
    Image ReadPixels() const;

private:
    void Blit(unsigned framebuffer, Vec2i used, Vec2i corner, Vec2i size) const;

    Vec2i _size;
    gl::Name _framebuffer{gl::Name::Kind::Framebuffer};
    gl::Name _color{gl::Name::Kind::Renderbuffer};
    gl::Name _depth;
};

}  // namespace engine
