#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/Texture.h"
#include "engine/widgets/Geometry.h"

namespace engine {

class Face;
struct Picture;

/// The pixels of pictures and glyphs, made at the size they are shown at when first asked for. Both share pages, so
/// that a whole screen is usually drawn from one texture. A glyph is only ink, so it takes one channel of the page,
/// and four glyphs lie where one picture's pixels would. A large picture has a page of its own, which is given back
/// when the picture has not been drawn for a while, and made again when it is.
class Atlas {
public:
    struct Region {
        const Texture* Page = nullptr;  ///< Null for a glyph without ink.
        Rect Uv;
        Rect Pixels;  ///< Of a glyph, seen from its pen.
        /// For a glyph, picks the channel of the page that holds its ink; all zero for a picture, whose channels are
        /// its colours.
        glm::u8vec4 Ink{0};
    };

    /// Sizes are in quarters of a pixel, the shift to the right in thirds.
    struct GlyphKey {
        Face* From;
        std::uint32_t Index;
        int Size;
        int Outline;
        int Shift;

        auto operator<=>(const GlyphKey&) const = default;
    };
    static constexpr float kSizeSteps = 4;
    static constexpr float kShiftSteps = 3;

    /// Starts afresh when the screen's width has changed, or too much has piled up, and gives back the pages of
    /// pictures that have not been drawn lately. Call it once before each frame that is drawn, with the time of that
    /// frame in seconds.
    void Prepare(int screenWidth, double seconds);

    /// The picture at about `scale` pixels to a unit.
    const Region& Of(const Picture& picture, float scale);
    const Region& Of(const GlyphKey& glyph);
    /// A patch of opaque white.
    const Region& White() const { return _white; }
    std::size_t PageCount() const { return _pages.size(); }

private:
    struct Shelf {
        Texture* Page;
        Vec2i Free;  ///< Where its next piece goes.
        int Height;
    };
    /// Glyphs side by side in each channel of the rows that it takes.
    struct InkShelf {
        Texture* Page;
        int Top;
        int Height;
        std::array<int, 4> Free{};  ///< Where the next glyph goes in each channel.
        /// What the page holds in these rows, as far as the furthest glyph: writing one channel writes all four.
        Image Pixels;
    };

    using PictureKey = std::pair<const Picture*, int>;  ///< The picture and the length of its longer side.
    struct Drawn {
        std::int64_t Frame;
        double Seconds;
    };

    Region Add(Image image, Vec2 usedSize, bool* isOnOwnPage = nullptr);
    Shelf& ShelfFor(Vec2i size);
    Region AddInk(const Image& piece);
    /// Rows of the shared page, which it opens anew when it is full.
    int TakeRows(int height);
    Texture& AddPage(Vec2i size);
    void GiveBackUnseenPages();

    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    std::vector<InkShelf> _inkShelves;
    Texture* _sharedPage = nullptr;
    int _usedHeight = 0;  ///< Of the shared page.
    int _pageSide = 0;
    int _sharedRows = 0;  ///< Of a shared page, which is `_pageSide` wide.
    int _screenWidth = 0;
    std::int64_t _pixelCount = 0;
    std::int64_t _frame = 0;  ///< Drawn so far.
    double _seconds = 0;      ///< The time of the last.
    std::map<PictureKey, Region> _pictures;
    std::map<PictureKey, Drawn> _lastDrawn;  ///< Of the pictures on pages of their own.
    std::map<GlyphKey, Region> _glyphs;
    Region _white;
};

}  // namespace engine
