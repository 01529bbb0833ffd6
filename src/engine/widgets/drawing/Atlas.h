#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/widgets/Geometry.h"

namespace engine {

class Face;
struct Picture;

/// The pixels of pictures and glyphs, made at the size they are shown at when first asked for. Both share pages, so
/// that a whole screen is usually drawn from one texture. A large picture has a page of its own, which is given back
/// when the picture has not been drawn for a while, and made again when it is.
class Atlas {
public:
    struct Region {
        const Texture* Page = nullptr;  ///< Null for a glyph without ink.
        Rect Uv;
        Rect Pixels;  ///< Of a glyph, seen from its pen.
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

    using PictureKey = std::pair<const Picture*, int>;  ///< The picture and the length of its longer side.
    struct Drawn {
        std::int64_t Frame;
        double Seconds;
    };

    Region Add(Image image, Vec2 usedSize, bool* isOnOwnPage = nullptr);
    Shelf& ShelfFor(Vec2i size);
    Texture& AddPage(Vec2i size);
    void GiveBackUnseenPages();

    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    Texture* _sharedPage = nullptr;
    int _usedHeight = 0;  ///< Of the shared page.
    int _pageSide = 0;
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
