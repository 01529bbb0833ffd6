/*
 * Turns shapes, pictures, text and scene objects into batches, under a current state, Now, that
 * holds the transform, clip, mask, fade and grey. A frame runs from Open, which readies the atlas,
 * through any number of Reset and drawing calls to Flush, which draws the batches. Batches point
 * at atlas pages, and the atlas may drop pages when it is prepared, so what was added must be
 * flushed before the next frame opens. Most drawing ends in AddQuad or AddFan, and skips early
 * what lies outside the clip.
 */
#include "engine/widgets/drawing/Canvas.h"

#include <numbers>

#include "engine/widgets/layout/Picture.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// How much larger than its own size a picture is made for a frame. Borders keep their size where they can; with
/// borders on one axis only, they follow the other, so that the ends of a bar stay round.
float Magnification(const Picture& picture, Vec2 frame) {
    constexpr float kLargest = 4;
    const Vec2 stretch = frame / picture.Size;
    const Vec2 borders = picture.NearBorder + picture.FarBorder;
    if (!picture.IsSliced()) return std::min(std::max(stretch.x, stretch.y), kLargest);
    // A bar with borders at its left and right, 32 high and shown 48 high, gets 1.5, so its ends
    // grow in both directions alike.
    if (borders.x == 0 || borders.y == 0) return std::min(borders.y == 0 ? stretch.y : stretch.x, kLargest);
    // Below 1 only when the borders overflow the frame on both axes; Slices squeezes them further
    // on the tighter one.
    return std::min(1.0f, std::max(frame.x / borders.x, frame.y / borders.y));
}

/// Where the three slices of one axis begin and end, in pixels and in the texture.
struct Slices {
    Slices(const Picture& picture, const Rect& uv, int axis, float scale, float length) {
        const float near = picture.NearBorder[axis];
        const float far = picture.FarBorder[axis];
        const float size = picture.Size[axis];
        // Borders that are together longer than the frame shrink until they just meet, which
        // leaves the middle empty. Borders of 20 and 20 at scale 1.5 in a length of 300 put the
        // edges at 0, 30, 270 and 300; in a length of 40, at 0, 20, 20 and 40.
        const float borderScale = near + far > 0 ? std::min(scale, length / (near + far)) : 0;
        Edges = {0, near * borderScale, length - far * borderScale, length};
        Uv = glm::mix(Vec4(uv.Min[axis]), Vec4(uv.Max[axis]), Vec4(0, near, size - far, size) / size);
    }

    /// Leaves only what lies between two fractions of the length.
    void Trim(float from, float to) {
        // UvAt must read the edges as they were before the clamp. Edges 0, 30, 270, 300 trimmed to
        // the first half become 0, 30, 150, 150, and both moved edges take the texture's place
        // halfway along the middle slice. The last slice is then empty, and AddQuad drops it.
        const Slices whole = *this;
        Edges = glm::clamp(Edges, from * Edges[3], to * Edges[3]);
        for (int edge = 0; edge < 4; ++edge) {
            if (Edges[edge] != whole.Edges[edge]) Uv[edge] = whole.UvAt(Edges[edge]);
        }
    }

    float UvAt(float at) const {
        int slice = 0;
        while (slice < 2 && Edges[slice + 1] <= at) ++slice;
        // The floor on the divisor keeps an empty slice from dividing by zero.
        return std::lerp(Uv[slice], Uv[slice + 1],
                         (at - Edges[slice]) / std::max(Edges[slice + 1] - Edges[slice], 1e-3f));
    }

    Vec4 Edges;
    Vec4 Uv;
};

}  // namespace

void Canvas::Open(Vec2i pictureSize, double seconds) {
    // Later calls in the same frame do nothing until Flush closes it, as preparing the atlas again
    // could take away pages that waiting batches use.
    if (std::exchange(_isOpen, true)) return;
    _atlas.Prepare(pictureSize.x, seconds);
    // The size is zero only before the first picture. The atlas is prepared by then, as WarmUp
    // needs its white patch.
    if (std::exchange(_size, Vec2(pictureSize)) == Vec2(0)) WarmUp();
}

/// A driver finishes a program only when it first draws with it, which must not be in the middle of a battle.
void Canvas::WarmUp() {
    Reset({}, 1);
    // Each of the four quads differs from the one before in mask or page, so each becomes a batch
    // of its own and together they use all four programs.
    for (const float side : {1.0f, 0.0f}) {
        Now.Stencil.MaskSide = side;
        for (const Texture* page : {_atlas.White().Page, static_cast<const Texture*>(nullptr)}) {
            AddQuad({}, {{}, {2, 2}}, page, {}, {});
        }
    }
}

void Canvas::Reset(Vec2 origin, float density) {
    // Whatever is not named here returns to its default, so no mask, fade or grey carries over
    // from what was painted before.
    Now = {.ToPixels = {{density, 0}, {0, density}, origin}, .Density = density, .Stencil = {.Clip = {{}, _size}}};
}

void Canvas::Flush() {
    _isOpen = false;
    _batches.Flush(_size);
}

void Canvas::Clip(const Rect& rect) {
    // Clips nest and can only shrink, whereas Mask replaces the one before. A turned rectangle
    // clips to its bounding box.
    Now.Stencil.Clip = Now.Stencil.Clip.Overlap(Now.ToPixels.Bounds(rect));
}

void Canvas::Mask(const Rect& rect, Vec2 radii, bool reversed) {
    Now.Stencil.Mask = Now.ToPixels.Bounds(rect);
    // Only the size of the bounds is used, so the transform scales the radii without moving them.
    Now.Stencil.MaskRadii = Now.ToPixels.Bounds({{}, glm::abs(radii)}).Size();
    Now.Stencil.MaskSide = reversed ? -1 : 1;
}

Batches::Vertex Canvas::Brush(Color color) const {
    const Vec4 premultiplied = Vec4(color.R, color.G, color.B, 1) * (color.A * Now.Alpha);
    return {{},
            _atlas.White().Uv.Centre(),
            glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f,
            Now.IsGrey ? 1.0f : 0.0f};
}

bool Canvas::IsInView(const Rect& pixels) const {
    return !Now.Stencil.Clip.Overlap(pixels).IsEmpty();
}

Affine Canvas::PixelGrid(Vec2 origin) const {
    constexpr float kTolerance = 1e-4f;
    // Density is divided out, as callers give lengths that are already in pixels.
    Affine grid{Now.ToPixels.X / Now.Density, Now.ToPixels.Y / Now.Density, Now.ToPixels(origin)};
    // Only what is neither scaled nor turned is set on whole pixels; rounding would make a moving
    // scale or turn jitter.
    if (std::abs(grid.X.x - 1) + std::abs(grid.Y.y - 1) < kTolerance) grid.Origin = glm::round(grid.Origin);
    return grid;
}

void Canvas::AddQuad(const Affine& toPixels, const Rect& rect, const Texture* page, const Rect& uv, Vertex brush) {
    if (rect.IsEmpty() || !IsInView(toPixels.Bounds(rect))) return;
    const auto corner = [&](bool isRight, bool isLow) {
        brush.Position = toPixels(glm::mix(rect.Min, rect.Max, glm::bvec2(isRight, isLow)));
        brush.Uv = glm::mix(uv.Min, uv.Max, glm::bvec2(isRight, isLow));
        return brush;
    };
    // Goes round the outline, as AddFan needs a convex polygon.
    const Vertex corners[] = {corner(false, false), corner(true, false), corner(true, true), corner(false, true)};
    _batches.AddFan(corners, page, Now.Stencil);
}

void Canvas::FillScreen(Color color) {
    if (color.A > 0) AddQuad({}, {{}, _size}, nullptr, {}, Brush(color));
}

void Canvas::FillShape(const Rect& rect, Vec2 radii, Color color) {
    const Rect pixels = Now.ToPixels.Bounds(rect);
    if (color.A <= 0 || !IsInView(pixels)) return;
    if (radii == Vec2(0) && Now.ToPixels.X.y == 0) {
        // Filling without a texture takes a draw call of its own, which only a large area is worth.
        const bool isLarge = pixels.Size().x * pixels.Size().y > _size.x * _size.y / 8 && !Now.IsGrey;
        return AddQuad({}, pixels, isLarge ? nullptr : _atlas.White().Page, _atlas.White().Uv, Brush(color));
    }
    // Half a pixel to either side of the edge, over which the colour fades in.
    const float feather = 0.5f / Now.Density;
    AddBand(rect, radii, {-feather, color.WithAlpha(0)}, {feather, color});
    _batches.AddFan(Trace(rect, radii, {feather, color}, _inner), _atlas.White().Page, Now.Stencil);
}

void Canvas::StrokeShape(const Rect& rect, Vec2 radii, float width, Color color) {
    if (!IsInView(Now.ToPixels.Bounds(rect))) return;
    const float feather = 0.5f / Now.Density;
    // The stroke lies inside the rectangle. At density 2, a width of 3 gives insets of -0.25,
    // 0.25, 2.75 and 3.25; the maximum keeps them in order for a line thinner than a pixel.
    const Contour contours[] = {{-feather, color.WithAlpha(0)},
                                {feather, color},
                                {std::max(width - feather, feather), color},
                                {width + feather, color.WithAlpha(0)}};
    for (int band = 0; band < 3; ++band) AddBand(rect, radii, contours[band], contours[band + 1]);
}

const std::vector<Batches::Vertex>& Canvas::Trace(const Rect& rect, Vec2 radii, Contour contour,
                                                  std::vector<Vertex>& points) const {
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // Counted from the radii before the inset, so that all contours of a shape have equally many
    // points and AddBand can pair them by index. A radius of 16 pixels gives 7 steps, hence 8
    // points a corner and 32 in all.
    const int steps = 1 + static_cast<int>(1.5f * std::sqrt(std::max(radii.x, radii.y) * Now.Density));
    const Vec2 half = glm::max(rect.Size() * 0.5f - contour.Inset, 0.0f);
    // Taking the inset off the radii too keeps the contours parallel round the corners.
    const Vec2 round = glm::clamp(radii - contour.Inset, Vec2(0), half);
    Vertex point = Brush(contour.Paint);
    points.clear();
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre = rect.Centre() + kCorners[corner] * (half - round);
        for (int step = 0; step <= steps; ++step) {
            // Each corner sweeps a quarter turn and kCorners follows the same order; the straight
            // sides arise between the last point of one corner and the first of the next.
            const float angle = kFullTurn * static_cast<float>(corner * steps + step) / static_cast<float>(4 * steps);
            point.Position = Now.ToPixels(centre + round * Vec2(std::cos(angle), std::sin(angle)));
            points.push_back(point);
        }
    }
    return points;
}

void Canvas::AddBand(const Rect& rect, Vec2 radii, Contour outer, Contour inner) {
    Trace(rect, radii, outer, _outer);
    Trace(rect, radii, inner, _inner);
    // Starts from the last point, so that the first quad closes the ring.
    for (std::size_t from = _outer.size() - 1, to = 0; to < _outer.size(); from = to++) {
        const Vertex corners[] = {_outer[from], _outer[to], _inner[to], _inner[from]};
        _batches.AddFan(corners, _atlas.White().Page, Now.Stencil);
    }
}

void Canvas::DrawPicture(const Picture& picture, const Rect& frame, float width, const Rect& part, Color tint) {
    if (!IsInView(Now.ToPixels.Bounds(frame))) return;
    const float longerSide = std::max(picture.Size.x, picture.Size.y);
    // The longer side comes to whole pixels, the same length to which the atlas rounds, so texels
    // and pixels match.
    const float scale = std::round(Magnification(picture, frame.Size()) * Now.Density * longerSide) / longerSide;
    const Atlas::Region& region = _atlas.Of(picture, scale);
    // Stretching by whole pixels keeps the far borders as sharp as the near ones.
    const Vec2 own = picture.Size * scale;
    const Vec2 size = own + glm::round(frame.Size() * Now.Density - own);
    // The width shortens the picture before it is sliced, so a half-full bar keeps both its ends;
    // the part is cut off afterwards and takes an end with it.
    Slices across(picture, region.Uv, 0, scale, size.x * width);
    Slices down(picture, region.Uv, 1, scale, size.y);
    across.Trim(part.Min.x, part.Max.x);
    down.Trim(part.Min.y, part.Max.y);

    const Affine grid = PixelGrid(frame.Min);
    const Vertex brush = Brush(tint);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddQuad(grid, {{across.Edges[x], down.Edges[y]}, {across.Edges[x + 1], down.Edges[y + 1]}}, region.Page,
                    {{across.Uv[x], down.Uv[y]}, {across.Uv[x + 1], down.Uv[y + 1]}}, brush);
        }
    }
}

void Canvas::DrawSector(const Picture& picture, const Rect& frame, float turn, Color tint) {
    constexpr float kEighth = 0.125f;
    if (!IsInView(Now.ToPixels.Bounds(frame))) return;
    const Atlas::Region& region = _atlas.Of(picture, Magnification(picture, frame.Size()) * Now.Density);
    const auto at = [&](Vec2 fraction) {
        Vertex vertex = Brush(tint);
        vertex.Position = Now.ToPixels(glm::mix(frame.Min, frame.Max, fraction));
        vertex.Uv = glm::mix(region.Uv.Min, region.Uv.Max, fraction);
        return vertex;
    };
    const auto onEdge = [&](float swept) {
        const Vec2 hand(std::sin(swept * kFullTurn), -std::cos(swept * kFullTurn));
        // Dividing by the longer component pushes the hand out to the frame's edge: 0 is the
        // middle of the top, 0.125 the top right corner.
        return at(0.5f + hand * 0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    // Steps of an eighth end at each corner, so no triangle cuts one off. A turn of 0.3 gives
    // triangles up to 0.125, 0.25 and 0.3.
    for (float swept = 0; swept < turn; swept += kEighth) {
        const Vertex corners[] = {at(Vec2(0.5f)), onEdge(swept), onEdge(std::min(swept + kEighth, turn))};
        _batches.AddFan(corners, region.Page, Now.Stencil);
    }
}

void Canvas::DrawLetters(const TextLayout& text, Color color) {
    const Affine grid = PixelGrid({});
    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        const RichText::Look& look = text.LookOf(glyph);
        AddGlyph(grid, text, glyph, 0, look.Color.value_or(color));
        if (look.Link.empty()) continue;
        const Vec2 under = glyph.Pen + Vec2(0, text.FontSize() / 8);
        FillShape({under, under + Vec2(glyph.Advance, text.FontSize() / 14)}, {}, look.Color.value_or(color));
    }
}

void Canvas::DrawSilhouette(const TextLayout& text, float outline, Vec2 offset, Color color) {
    // A whole-pixel offset leaves the glyphs' shifts as they are, so a shadow without outline uses
    // the same atlas entries as its letters.
    const Affine grid = PixelGrid({}) * Affine{.Origin = glm::round(offset * Now.Density)};
    for (const TextLayout::Glyph& glyph : text.Glyphs()) AddGlyph(grid, text, glyph, outline, color);
}

/// Small letters are spaced in thirds of a pixel; in large ones nobody sees the difference.
void Canvas::AddGlyph(const Affine& grid, const TextLayout& text, const TextLayout::Glyph& glyph, float outline,
                      Color color) {
    constexpr float kLargeLetter = 28;
    const float size = text.FontSize() * Now.Density;
    const Vec2 exact = glyph.Pen * Now.Density;
    // Tested with a generous box before the atlas is asked, so that glyphs out of view are not
    // rasterised.
    if (!IsInView(grid.Bounds({exact - 2 * size, exact + 2 * size}))) return;
    const float x =
        size < kLargeLetter ? std::round(exact.x * Atlas::kShiftSteps) / Atlas::kShiftSteps : std::round(exact.x);
    // The whole pixels go into the pen and the rest into the atlas key: in small text, 10.4
    // becomes 10 and a shift of one third, while 10.9 becomes 11 and none.
    const Vec2 pen(std::floor(x), std::round(exact.y));
    const Vec3i steps = glm::round(
        Vec3(size * Atlas::kSizeSteps, outline * Now.Density * Atlas::kSizeSteps, (x - pen.x) * Atlas::kShiftSteps));
    const Atlas::Region& region = _atlas.Of({glyph.From, glyph.Index, steps.x, steps.y, steps.z});
    Vertex brush = Brush(color);
    brush.Ink = region.Ink;
    AddQuad(grid, {pen + region.Pixels.Min, pen + region.Pixels.Max}, region.Page, region.Uv, brush);
}

void Canvas::DrawObject(const GameObject& object, const Affine& fromWorld) {
    constexpr float kDepthScale = 1e-3f;
    // Read from the right: world to layout, to pixels, to clip space with its y turned up. In a
    // picture of 1000 by 500, pixel (250, 125) lands at (-0.5, 0.5).
    const Affine toClip = Affine{{2 / _size.x, 0}, {0, -2 / _size.y}, {-1, 1}} * Now.ToPixels * fromWorld;
    // With w fixed at 1 there is no perspective, and the small factor fits depths of up to 1000
    // either way into clip space.
    const Mat4 worldToClip(Vec4(toClip.X, 0, 0), Vec4(toClip.Y, 0, 0), Vec4(0, 0, kDepthScale, 0),
                           Vec4(toClip.Origin, 0, 1));
    _batches.AddObject(object, worldToClip, Now.Alpha, Now.Stencil);
}

}  // namespace engine
