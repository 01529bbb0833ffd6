#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/Math.h"

namespace engine {

/// RGBA pixels in memory, row by row from the top.
struct Image {
    using Pixel = glm::u8vec4;

    Image() = default;
    explicit Image(Vec2i size, Pixel fill = Pixel(0)) : Size(size), Pixels(size.x * size.y, fill) {}

    /// Reads a PNG file, or an SVG file at its own size. Throws when the bytes are no picture.
    static Image Decode(std::string_view bytes);
    /// Draws an SVG file at `scale` times its own size. Throws when the text is no picture.
    static Image FromSvg(std::string_view text, float scale);
    /// The same so many pixels wide, or tall when the width is 0.
    static Image FromSvg(std::string_view text, Vec2i size);
    std::string ToPng() const;

    /// Multiplies the colours by their alpha, which is how textures are filtered and blended.
    Image Premultiplied() const& { return Image(*this).Premultiplied(); }
    Image Premultiplied() &&;

    Pixel& At(int x, int y) { return Pixels[y * Size.x + x]; }
    const Pixel& At(int x, int y) const { return Pixels[y * Size.x + x]; }

    Vec2i Size{};
    std::vector<Pixel> Pixels;
};

}  // namespace engine
