#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/drawing/Atlas.h"
#include "engine/widgets/drawing/Batches.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

/// What widgets draw on. It turns shapes, pictures and texts into triangles, and sets whatever is neither turned nor
/// scaled on whole pixels.
class Canvas {
public:
    /// What a widget inherits from its parents.
    struct State {
        Affine ToPixels;
        float Density = 1;  ///< Pixels to a unit, before any widget's own scale: what pictures and glyphs are made for.
        float Alpha = 1;
        bool IsGrey = false;
        Batches::Stencil Stencil;
    };

    /// Begins a frame, unless one has begun, at `seconds` on a clock that runs through pauses.
    void Open(Vec2i pictureSize, double seconds);
    Vec2 Size() const { return _size; }
    /// Begins a tree of widgets, whose origin is at that pixel.
    void Reset(Vec2 origin, float density);
    /// Draws the frame and ends it.
    void Flush();

    void Clip(const Rect& rect);
    void Mask(const Rect& rect, Vec2 radii, bool reversed);

    void FillScreen(Color color);
    void FillShape(const Rect& rect, Vec2 radii, Color color);
    /// The stroke lies inside the shape.
    void StrokeShape(const Rect& rect, Vec2 radii, float width, Color color);
    /// The picture is squeezed to a fraction of the frame's width, and only a `part` of it shows, in fractions too.
    void DrawPicture(const Picture& picture, const Rect& frame, float width, const Rect& part, Color tint);
    /// The fraction of a turn, clockwise from the top.
    void DrawSector(const Picture& picture, const Rect& frame, float turn, Color tint);
    void DrawLetters(const TextLayout& text, Color color);
    /// The letters swollen by `outline`, in one colour.
    void DrawSilhouette(const TextLayout& text, float outline, Vec2 offset, Color color);
    /// `fromWorld` takes the world's x and y to the widget's points.
    void DrawObject(const GameObject& object, const Affine& fromWorld);

    State Now;

private:
    using Vertex = Batches::Vertex;

    /// A rounded rectangle moved inward by so much, in one colour.
    struct Contour {
        float Inset;
        Color Paint;
    };

    void WarmUp();
    Vertex Brush(Color color) const;
    bool IsInView(const Rect& pixels) const;
    /// The map to the screen from pixels that start at a point of the widget.
    Affine PixelGrid(Vec2 origin) const;
    void AddQuad(const Affine& toPixels, const Rect& rect, const Texture* page, const Rect& uv, Vertex brush);
    void AddGlyph(const Affine& grid, const TextLayout& text, const TextLayout::Glyph& glyph, float outline,
                  Color color);
    const std::vector<Vertex>& Trace(const Rect& rect, Vec2 radii, Contour contour, std::vector<Vertex>& points) const;
    void AddBand(const Rect& rect, Vec2 radii, Contour outer, Contour inner);

    Atlas _atlas;
    Batches _batches;
    std::vector<Vertex> _outer;
    std::vector<Vertex> _inner;
    Vec2 _size{};
    bool _isOpen = false;
};

}  // namespace engine
