/*
 * Turns PNG and SVG bytes into packed RGBA images and back into PNG, with SDL doing the decoding
 * and encoding. Input runs through a read stream into an SDL surface, whose pixels are then copied
 * into the image. Surfaces and streams sit in owners that free them, also when a step throws.
 */
#include "engine/render/Image.h"

#include <memory>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) Fail("not a picture ({})", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// The stream reads the caller's bytes in place, so they must outlive it. SDL makes no stream of
// zero bytes, hence the check of its own.
Stream Reading(std::string_view bytes) {
    if (bytes.empty()) Fail("not a picture (it is empty)");
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Converts straight into the image where it can, so that a large picture is not held three times over.
Image ToImage(Surface decoded) {
    // SDL_ConvertPixels is told a format but no palette or colour key, so surfaces that depend on
    // either go through a converted surface first.
    if (SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) || SDL_HasColorKey(decoded.get())) {
        decoded = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Image image({decoded->w, decoded->h});
    if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.Pixels.data(), decoded->w * sizeof(Image::Pixel)) != 0) {
        Fail("not a picture that converts to RGBA ({})", SDL_GetError());
    }
    return image;
}

// Only writing and closing are filled in, which is what saving uses. The string must outlive the
// stream.
Stream AppendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_RWclose);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

Image Image::Decode(std::string_view bytes) {
    return ToImage(Own(IMG_Load_RW(Reading(bytes).get(), false)));
}

Image Image::FromSvg(std::string_view text, float scale) {
    // Drawn once just to learn its own size; the text is then drawn afresh at the scaled size, so
    // that it stays sharp.
    const Surface natural = Own(IMG_LoadSVG_RW(Reading(text).get()));
    return FromSvg(text, Vec2i(glm::round(Vec2(natural->w, natural->h) * scale)));
}

Image Image::FromSvg(std::string_view text, Vec2i size) {
    return ToImage(Own(IMG_LoadSizedSVG_RW(Reading(text).get(), size.x, size.y)));
}

std::string Image::ToPng() const {
    // The surface borrows the pixels and does not free them; the cast is there because SDL takes
    // no const pointer.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Size.x, Size.y,
                                                                   32, Size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    std::string png;
    if (IMG_SavePNG_RW(surface.get(), AppendingTo(png).get(), false) != 0) Fail("No PNG: {}", SDL_GetError());
    return png;
}

Image Image::Premultiplied() && {
    for (Pixel& pixel : Pixels) {
        // Adding 127 rounds to the nearest: 200 at alpha 127 gives 25527 / 255 = 100, where plain
        // division would give 99. Alpha 255 changes nothing.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel.a + 127) / 255;
    }
    return std::move(*this);
}

}  // namespace engine
