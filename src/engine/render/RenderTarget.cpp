/*
 * Keeps a framebuffer whose pixels live in renderbuffers, so they leave it by being copied or
 * read, not by being sampled. Copying and reading change the framebuffer bindings, so Bind has to
 * be called again before drawing goes on.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace engine {

RenderTarget::RenderTarget(Vec2i size, int samples, bool hasDepth) : _size(size) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Must come before `attach`, which works on whichever framebuffer is bound.
    Bind();
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (hasDepth) {
        _depth = gl::Name(gl::Name::Kind::Renderbuffer);
        attach(_depth, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError(fmt::format("The graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
}

void RenderTarget::Bind(Vec2i used) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, used.x, used.y);
}

void RenderTarget::CopyTo(const RenderTarget& other, Vec2i used) const {
    Blit(other._framebuffer, used, {0, 0}, other._size);
}

void RenderTarget::CopyToWindow(Vec2i corner, Vec2i size) const {
    // Framebuffer 0 is the window's own.
    Blit(0, _size, corner, size);
}

void RenderTarget::Blit(unsigned framebuffer, Vec2i used, Vec2i corner, Vec2i size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, used.x, used.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == used ? GL_NEAREST : GL_LINEAR);
}

// Needs a target made with 0 samples, as OpenGL ES refuses glReadPixels on a multisampled
// framebuffer.
Image RenderTarget::ReadPixels() const {
    Image image(_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    // OpenGL's first row is the bottom one, so rows are swapped in place; of 5 rows, the middle
    // one stays.
    for (int row = 0; row < _size.y / 2; ++row) {
        std::swap_ranges(&image.At(0, row), &image.At(0, row) + _size.x, &image.At(0, _size.y - 1 - row));
    }
    // Blending can leave alpha below full, which would make the saved picture see-through.
    for (Image::Pixel& pixel : image.Pixels) pixel.a = 255;
    return image;
}

}  // namespace engine
