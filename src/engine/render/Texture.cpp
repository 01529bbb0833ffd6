/*
 * Holds a texture's pixels in memory until it is first bound, and creates the OpenGL texture only
 * then. FromFile reads no more than a PNG's header and stores the file, while Write queues
 * patches. Bind has Create decode the file or set up the storage, then uploads the patches on top
 * and empties the queue. GiveBack drops the OpenGL name, which sends the next Bind through the
 * same path again. Bind is const, so the state that it uses up is mutable.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Application.h"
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

/// The size that a PNG file gives in its header, or none when the bytes are not a PNG file.
std::optional<Vec2i> PngSize(std::string_view file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kWidthAt = 16, kHeaderEnd = 24;
    // The length is checked before `substr`, which would throw on a file shorter than 12 bytes.
    if (!file.starts_with(kSignature) || file.size() < kHeaderEnd || file.substr(12, 4) != "IHDR") return std::nullopt;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t index = at; index < at + 4; ++index) {
            // PNG numbers are big-endian: the bytes 0, 0, 1, 44 give 256 + 44 = 300. The cast
            // keeps bytes above 127 from being sign-extended where `char` is signed.
            value = value << 8 | static_cast<std::uint8_t>(file[index]);
        }
        // The cap keeps a huge value from turning negative as an `int`.
        return static_cast<int>(std::min<std::uint32_t>(value, 1 << 24));
    };
    return Vec2i(number(kWidthAt), number(kWidthAt + 4));
}

/// Of the texture that is bound.
void SetSampling(const TextureSampling& sampling) {
    const GLint enlarging = sampling.Filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Only shrinking can use mipmaps; OpenGL accepts no mipmap filter for enlarging.
    const GLint shrinking = sampling.Filter == TextureFilter::Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : enlarging;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(std::string file, TextureSampling sampling,
                                           std::function<std::string()> fileAgain) {
    const std::optional<Vec2i> size = PngSize(file);
    // Without a usable PNG header the size is unknown, so the picture is decoded at once. Such a
    // texture does not keep `fileAgain` and cannot give its pixels back.
    if (!size || size->x <= 0 || size->y <= 0) {
        return std::make_shared<Texture>(Image::Decode(file).Premultiplied(), sampling);
    }
    auto texture = std::make_shared<Texture>(*size, TextureFormat::Rgba8, nullptr, sampling);
    if (texture->_keepsPixels) {
        texture->_file = std::move(file);
        texture->_fileAgain = std::move(fileAgain);
    }
    return texture;
}

Texture::Texture(const Image& image, TextureSampling sampling)
    : Texture(image.Size, TextureFormat::Rgba8, image.Pixels.data(), sampling) {}

Texture::Texture(Vec2i size, TextureFormat format, const void* pixels, TextureSampling sampling)
    : _size(size),
      _format(format),
      _sampling(sampling),
      // Nothing reads the pixels back, so a host that cannot draw has no use for them.
      _keepsPixels(!Application::Exists() || App().Host.CanDraw()) {
    if (pixels) Write({0, 0}, size, pixels);
}

void Texture::Write(Vec2i corner, Vec2i size, const void* pixels) {
    if (size.x <= 0 || size.y <= 0) return;
    if (corner.x < 0 || corner.y < 0 || corner.x + size.x > _size.x || corner.y + size.y > _size.y) {
        Fail("Pixels were written outside their texture");
    }
    // Comes after the bounds check, so that a bad rectangle fails on hosts that cannot draw too.
    if (!_keepsPixels) return;
    _fileAgain = nullptr;  // The file no longer holds all of its pixels.
    const auto* bytes = static_cast<const std::byte*>(pixels);
    const std::size_t count = StorageOf(_format).PixelBytes * size.x * size.y;
    // The bytes are copied, so the caller may free its own on return. Patches upload in this
    // order, so the later one wins where two overlap.
    _patches.push_back({corner, size, std::vector<std::byte>(bytes, bytes + count)});
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    _wasBound = true;
    // Create empties `_file` when it decodes it, so after GiveBack the file has to be read again.
    if (!_name && _fileAgain && _file.empty()) _file = _fileAgain();
    // True when Create uploaded a file's pixels, which need their mipmaps even if no patch is
    // waiting.
    const bool isFilled = !_name && Create();
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_patches.empty() && !isFilled) return;

    const Storage storage = StorageOf(_format);
    // Rows are tightly packed. With the default alignment of 4, a Red8 row 3 pixels wide would be
    // read as 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Patch& patch : _patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.Corner.x, patch.Corner.y, patch.Size.x, patch.Size.y, storage.Channels,
                        storage.Type, patch.Bytes.data());
    }
    // Has to follow the patches, so that the smaller levels include them.
    if (_sampling.Filter == TextureFilter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Swapping with an empty vector releases the memory, which `clear` would keep.
    std::vector<Patch>().swap(_patches);
}

bool Texture::GiveBack() const {
    // Write clears `_fileAgain`, so a texture that passes this check has no patches that the file
    // lacks.
    if (!_name || !_fileAgain) return false;
    _name = {};
    return true;
}

/// Starts with the file's pixels, or all zero, as the pixels that were never written are.
bool Texture::Create() const {
    const bool isFromFile = !_file.empty();
    // Write refuses whatever reaches outside, so a first patch of full size must start at the
    // corner and cover everything. Zeroing the storage first would be wasted work.
    const bool isCovered = isFromFile || (!_patches.empty() && _patches.front().Size == _size);
    if (!isCovered) {
        Allocate();
        return false;
    }
    _name = gl::Name(gl::Name::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _name);
    const Storage storage = StorageOf(_format);
    const Image image = isFromFile ? Image::Decode(std::exchange(_file, {})).Premultiplied() : Image();
    // The upload below reads as many pixels as `_size` says, so a smaller picture would be read
    // past its end.
    if (isFromFile && image.Size != _size) Fail("A picture file does not hold the size that its header gives");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, storage.Internal, _size.x, _size.y, 0, storage.Channels, storage.Type,
                 isFromFile ? image.Pixels.data() : nullptr);
    SetSampling(_sampling);
    return isFromFile;
}

/// A new name, all zero at `_size`.
void Texture::Allocate() const {
    constexpr std::size_t kBytesAtOnce = 1 << 20;
    _name = gl::Name(gl::Name::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _name);
    const Storage storage = StorageOf(_format);
    glTexImage2D(GL_TEXTURE_2D, 0, storage.Internal, _size.x, _size.y, 0, storage.Channels, storage.Type, nullptr);
    if (_size.x > 0 && _size.y > 0) {
        const int rowBytes = static_cast<int>(storage.PixelBytes) * _size.x;
        // Zeros go up in strips of about a megabyte, to avoid a buffer as large as the texture. At
        // 1024 by 600 in Rgba8 a row has 4096 bytes, so the strips have 256, 256 and 88 rows. A
        // row longer than the limit still goes up whole.
        const int rows = std::clamp(static_cast<int>(kBytesAtOnce) / rowBytes, 1, _size.y);
        const std::vector<std::byte> zeros(static_cast<std::size_t>(rowBytes) * rows);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (int row = 0; row < _size.y; row += rows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, _size.x, std::min(rows, _size.y - row), storage.Channels,
                            storage.Type, zeros.data());
        }
    }
    SetSampling(_sampling);
}

}  // namespace engine
