#include "engine/widgets/drawing/Atlas.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/widgets/layout/Picture.h"
#include "engine/widgets/text/Face.h"

namespace engine {
namespace {

/// Each pixel becomes the mean of the area that it stands for.
Image Shrunk(const Image& image, Vec2i size) {
    Image small(size);
    const Vec2 span = Vec2(image.Size) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Rect area{Vec2(x, y) * span, glm::min(Vec2(x + 1, y + 1) * span, Vec2(image.Size))};
            Vec4 sum(0);
            for (Vec2 at = glm::floor(area.Min); at.y < area.Max.y; ++at.y) {
                for (at.x = std::floor(area.Min.x); at.x < area.Max.x; ++at.x) {
                    const Vec2 shared = area.Overlap({at, at + 1.0f}).Size();
                    sum += Vec4(image.At(static_cast<int>(at.x), static_cast<int>(at.y))) * (shared.x * shared.y);
                }
            }
            small.At(x, y) = glm::min(sum / (span.x * span.y) + 0.5f, 255.0f);
        }
    }
    return small;
}

/// Repeats the outermost pixels once more, so that filtering never reads a neighbour in the page.
Image WithRim(const Image& image) {
    Image wider(image.Size + 2);
    for (int y = 0; y < wider.Size.y; ++y) {
        const Image::Pixel* row = &image.At(0, std::clamp(y - 1, 0, image.Size.y - 1));
        std::copy_n(row, image.Size.x, &wider.At(1, y));
        wider.At(0, y) = row[0];
        wider.At(wider.Size.x - 1, y) = row[image.Size.x - 1];
    }
    return wider;
}

/// A soft picture, such as a glow, may give in `data-resolution` the fraction of its shown size at which it is made
/// when it is large: the page's filtering smooths it back up, and it takes a fraction of the memory.
float ResolutionOf(const Picture& picture) {
    if (!picture.IsVector) return 1;
    pugi::xml_document document;
    if (!document.load_buffer(picture.Bytes.data(), picture.Bytes.size())) return 1;
    return std::clamp(document.child("svg").attribute("data-resolution").as_float(1), 0.1f, 1.0f);
}

}  // namespace

void Atlas::Prepare(int screenWidth, double seconds) {
    constexpr int kWidestForSmallPages = 900;
    constexpr int kMostPages = 3;
    ++_frame;
    _seconds = seconds;
    GiveBackUnseenPages();
    if (screenWidth == _screenWidth && _pixelCount <= std::int64_t{kMostPages} * _pageSide * _pageSide) return;
    *this = Atlas();
    _seconds = seconds;
    _screenWidth = screenWidth;
    _pageSide = screenWidth <= kWidestForSmallPages ? 2048 : 4096;
    // Glyphs take a quarter of the room that they would in colour, so every window's pictures and glyphs fit in
    // seven eighths of a page, with some 300 rows to spare.
    _sharedRows = _pageSide * 7 / 8;
    _white = Add(Image({2, 2}, Image::Pixel(255)), {2, 2});
}

const Atlas::Region& Atlas::Of(const Picture& picture, float scale) {
    const float longerSide = std::max(picture.Size.x, picture.Size.y);
    const float largest = picture.IsVector ? static_cast<float>(_pageSide - 4) : longerSide;
    const float length = std::clamp(std::round(longerSide * scale), 1.0f, largest);
    const PictureKey key(&picture, static_cast<int>(length));
    if (const auto found = _pictures.find(key); found != _pictures.end()) {
        if (const auto own = _lastDrawn.find(key); own != _lastDrawn.end()) own->second = {_frame, _seconds};
        return found->second;
    }

    const bool isLarge = length + 2 > static_cast<float>(_pageSide) / 4;  // With its rim, as `Add` judges.
    const float made = isLarge ? std::max(std::round(length * ResolutionOf(picture)), 1.0f) : length;
    scale = made / longerSide;
    Region& region = _pictures[key];
    // Made smaller, a large picture still has a page of its own, which it gives back, rather than crowd the shared one.
    bool isOnOwnPage = isLarge;
    if (picture.IsVector) {
        const Vec2i size = picture.Size.x == longerSide ? Vec2i(made, 0) : Vec2i(0, made);
        region = Add(Image::FromSvg(picture.Bytes, size).Premultiplied(), picture.Size * scale, &isOnOwnPage);
    } else {
        const Vec2 size = glm::max(glm::round(picture.Size * scale), 1.0f);
        region = Add(Shrunk(Image::Decode(picture.Bytes).Premultiplied(), size), size, &isOnOwnPage);
    }
    if (isOnOwnPage) _lastDrawn[key] = {_frame, _seconds};
    return region;
}

const Atlas::Region& Atlas::Of(const GlyphKey& glyph) {
    if (const auto found = _glyphs.find(glyph); found != _glyphs.end()) return found->second;
    const Vec3 pixels = Vec3(glyph.Size, glyph.Outline, glyph.Shift) / Vec3(kSizeSteps, kSizeSteps, kShiftSteps);
    const GlyphBitmap bitmap = glyph.From->Rasterise(glyph.Index, pixels.x, pixels.y, pixels.z);
    Region& region = _glyphs[glyph];
    if (bitmap.Coverage.empty()) return region;
    Image image(bitmap.Size);
    std::ranges::transform(bitmap.Coverage, image.Pixels.begin(), [](std::uint8_t ink) { return Image::Pixel(ink); });
    region = AddInk(WithRim(image));
    region.Pixels = {bitmap.Corner, bitmap.Corner + bitmap.Size};
    return region;
}

/// In the channel of a suitable shelf that has the most room left.
Atlas::Region Atlas::AddInk(const Image& piece) {
    constexpr int kHeightStep = 8;
    constexpr int kWidthStep = 256;
    const int height = (piece.Size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    InkShelf* shelf = nullptr;
    int channel = 0;
    for (InkShelf& candidate : _inkShelves) {
        if (candidate.Height < height || candidate.Height > height * 3 / 2) continue;
        const auto roomiest = std::ranges::min_element(candidate.Free);
        if (*roomiest + piece.Size.x > _pageSide) continue;
        shelf = &candidate;
        channel = static_cast<int>(roomiest - candidate.Free.begin());
        break;
    }
    if (!shelf) {
        const int top = TakeRows(height);
        shelf = &_inkShelves.emplace_back(InkShelf{_sharedPage, top, height, {}, Image({0, height})});
    }

    const int left = shelf->Free[channel];
    const int right = left + piece.Size.x;
    shelf->Free[channel] = right;
    if (right > shelf->Pixels.Size.x) {
        Image wider({std::min((right + kWidthStep - 1) / kWidthStep * kWidthStep, _pageSide), shelf->Height});
        for (int y = 0; y < shelf->Height && shelf->Pixels.Size.x > 0; ++y) {
            std::copy_n(&shelf->Pixels.At(0, y), shelf->Pixels.Size.x, &wider.At(0, y));
        }
        shelf->Pixels = std::move(wider);
    }
    Image written(piece.Size);
    for (int y = 0; y < piece.Size.y; ++y) {
        for (int x = 0; x < piece.Size.x; ++x) {
            Image::Pixel& pixel = shelf->Pixels.At(left + x, y);
            pixel[channel] = piece.At(x, y).r;
            written.At(x, y) = pixel;
        }
    }
    shelf->Page->Write({left, shelf->Top}, written.Size, written.Pixels.data());

    Region region{shelf->Page};
    const Vec2 corner = Vec2(left, shelf->Top) + 1.0f;
    const Vec2 pageSize = shelf->Page->Size();
    region.Uv = {corner / pageSize, (corner + Vec2(piece.Size - 2)) / pageSize};
    region.Ink[channel] = 255;
    return region;
}

/// A large picture gets a page of its own, as does one that `isOnOwnPage` already holds to be large.
Atlas::Region Atlas::Add(Image image, Vec2 usedSize, bool* isOnOwnPage) {
    const Image piece = WithRim(image);
    const Vec2 imageSize = image.Size;
    image = {};  // A large picture is held twice at most: in its piece, and in the page's patch.
    const bool isLarge = (isOnOwnPage && *isOnOwnPage) || std::max(piece.Size.x, piece.Size.y) > _pageSide / 2 ||
                         piece.Size.x * piece.Size.y > _pageSide * _pageSide / 16;
    if (isOnOwnPage) *isOnOwnPage = isLarge;
    Shelf own{isLarge ? &AddPage(piece.Size) : nullptr, {}, 0};
    Shelf& shelf = isLarge ? own : ShelfFor(piece.Size);
    shelf.Page->Write(shelf.Free, piece.Size, piece.Pixels.data());
    const Vec2 corner = shelf.Free + 1;
    shelf.Free.x += piece.Size.x;
    const Vec2 pageSize = shelf.Page->Size();
    return {shelf.Page, {corner / pageSize, (corner + glm::min(usedSize, imageSize)) / pageSize}};
}

Atlas::Shelf& Atlas::ShelfFor(Vec2i size) {
    constexpr int kHeightStep = 8;
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.Height >= height && shelf.Height <= height * 3 / 2;
        if (suits && shelf.Free.x + size.x <= _pageSide) return shelf;
    }
    const int top = TakeRows(height);
    return _shelves.emplace_back(Shelf{_sharedPage, {0, top}, height});
}

int Atlas::TakeRows(int height) {
    if (!_sharedPage || _usedHeight + height > _sharedRows) {
        _sharedPage = &AddPage({_pageSide, _sharedRows});
        _usedHeight = 0;
    }
    _usedHeight += height;
    return _usedHeight - height;
}

Texture& Atlas::AddPage(Vec2i size) {
    _pixelCount += std::int64_t{size.x} * size.y;
    return *_pages.emplace_back(std::make_unique<Texture>(size, TextureFormat::Rgba8, nullptr));
}

/// Their pictures are made again if they are drawn again, which costs less than a page kept for nobody. A page is
/// kept for a time rather than for a count of frames, as a host that draws only some of its frames would otherwise
/// keep the loading window's pictures through a whole battle; and for a few drawn frames at least, so that a frame
/// drawn after a long gap does not give back what the one before it showed.
void Atlas::GiveBackUnseenPages() {
    constexpr std::int64_t kFramesKept = 3;
    constexpr double kSecondsKept = 2;
    for (auto own = _lastDrawn.begin(); own != _lastDrawn.end();) {
        if (_frame - own->second.Frame <= kFramesKept || _seconds - own->second.Seconds <= kSecondsKept) {
            ++own;
            continue;
        }
        const auto region = _pictures.find(own->first);
        const auto page = std::ranges::find(_pages, region->second.Page, &std::unique_ptr<Texture>::get);
        _pixelCount -= std::int64_t{(*page)->Size().x} * (*page)->Size().y;
        _pages.erase(page);
        _pictures.erase(region);
        own = _lastDrawn.erase(own);
    }
}

}  // namespace engine
