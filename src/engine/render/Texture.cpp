#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Storage {
    std::size_t PixelBytes;
    GLint Internal;
    GLenum Channels;
    GLenum Type;
};

Storage StorageOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::Red8: return {1, GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TextureFormat::RgbaFloat: return {16, GL_RGBA32F, GL_RGBA, GL_FLOAT};
        default: return {4, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

}  // namespace

Texture::Texture(const Image& image, TextureSampling sampling)
    : Texture(image.Size, TextureFormat::Rgba8, image.Pixels.data(), sampling) {}

Texture::Texture(Vec2i size, TextureFormat format, const void* pixels, TextureSampling sampling)
    : _size(size),
      _format(format),
      _sampling(sampling),
      _bytes(StorageOf(format).PixelBytes * size.x * size.y),
      _endStaleRow(size.y) {
    if (pixels) Write({0, 0}, size, pixels);
}

void Texture::Write(Vec2i corner, Vec2i size, const void* pixels) {
    if (size.x <= 0 || size.y <= 0) return;
    if (corner.x < 0 || corner.y < 0 || corner.x + size.x > _size.x || corner.y + size.y > _size.y) {
        Fail("Pixels were written outside their texture");
    }
    const std::size_t pixelBytes = StorageOf(_format).PixelBytes;
    for (int row = 0; row < size.y; ++row) {
        std::memcpy(&_bytes[pixelBytes * ((corner.y + row) * _size.x + corner.x)],
                    static_cast<const std::byte*>(pixels) + pixelBytes * row * size.x, pixelBytes * size.x);
    }
    _firstStaleRow = std::min(_firstStaleRow, corner.y);
    _endStaleRow = std::max(_endStaleRow, corner.y + size.y);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!_name) Create();
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_firstStaleRow >= _endStaleRow) return;

    const Storage storage = StorageOf(_format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstStaleRow, _size.x, _endStaleRow - _firstStaleRow, storage.Channels,
                    storage.Type, &_bytes[storage.PixelBytes * _firstStaleRow * _size.x]);
    if (_sampling.Filter == TextureFilter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    _firstStaleRow = _size.y;
    _endStaleRow = 0;
}

void Texture::Create() const {
    _name = gl::Name(gl::Name::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _name);
    const Storage storage = StorageOf(_format);
    glTexImage2D(GL_TEXTURE_2D, 0, storage.Internal, _size.x, _size.y, 0, storage.Channels, storage.Type, nullptr);

    const GLint enlarging = _sampling.Filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint shrinking = _sampling.Filter == TextureFilter::Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : enlarging;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, _sampling.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace engine
