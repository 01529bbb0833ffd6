#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"

namespace engine {

enum class TextureFormat { Rgba8, Red8, RgbaFloat };
enum class TextureFilter { Nearest, Linear, Mipmaps };

struct TextureSampling {
    TextureFilter Filter = TextureFilter::Linear;  ///< Float textures must be `Nearest`.
    bool Repeats = false;
};

/// Pixels for shaders to read; v = 0 is the first row. They reach the graphics card when first bound, so a texture can
/// be made and changed without drawing. Its pixels are kept in memory only until then, and not at all when the host
/// cannot draw.
class Texture : public Object {
public:
    /// Takes the pixels as they are; a picture with transparency should be `Premultiplied`.
    explicit Texture(const Image& image, TextureSampling sampling = {});
    /// A PNG file, premultiplied. It is decoded only when first bound, so a texture that is never drawn keeps no more
    /// than its file. Given `fileAgain`, which reads the same file once more, it can also give its pixels back
    /// (`GiveBack`). Throws when the bytes are no picture.
    static std::shared_ptr<Texture> FromFile(std::string file, TextureSampling sampling = {},
                                             std::function<std::string()> fileAgain = {});
    /// Copies tightly packed rows; all zero when `pixels` is null.
    Texture(Vec2i size, TextureFormat format, const void* pixels, TextureSampling sampling = {});

    Vec2i Size() const { return _size; }
    TextureFormat Format() const { return _format; }
    const TextureSampling& Sampling() const { return _sampling; }
    /// Replaces a rectangle by tightly packed rows.
    void Write(Vec2i corner, Vec2i size, const void* pixels);
    void Bind(int unit = 0) const;
    /// Whether it has been bound since it was last asked.
    bool TakeWasBound() const { return std::exchange(_wasBound, false); }
    /// Has the driver free the pixels of a texture that can read its file again, and was never written since, which
    /// it then does when next bound. Returns whether it gave anything back.
    bool GiveBack() const;

private:
    /// Pixels written since the last upload.
    struct Patch {
        Vec2i Corner;
        Vec2i Size;
        std::vector<std::byte> Bytes;
    };

    /// Returns whether it gave the texture pixels.
    bool Create() const;
    void Allocate() const;

    Vec2i _size;
    TextureFormat _format;
    TextureSampling _sampling;
    bool _keepsPixels;
    mutable std::string _file;  ///< Waiting to be decoded.
    std::function<std::string()> _fileAgain;
    mutable bool _wasBound = false;
    mutable std::vector<Patch> _patches;
    mutable gl::Name _name;
};

}  // namespace engine
