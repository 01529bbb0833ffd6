/*
 * Draws a rounded rectangle or an ellipse and tests points against that same shape. Both rest on
 * `Radii`, so touches and masks agree with what is seen. A backdrop fills the screen instead and
 * accepts whatever point it is asked about.
 */
#include "engine/widgets/Graph.h"

#include "engine/widgets/drawing/Canvas.h"
#include "engine/widgets/layout/Attribute.h"

namespace engine {

Graph::Graph() {
    FillParent();
    SetSolid(true);
    SetColor(kWhite.WithAlpha(0));
}

Vec2 Graph::Radii() const {
    const Vec2 half = Size() * 0.5f;
    // Held to half the shorter side: a radius of 30 on 100 by 40 becomes 20.
    return _isEllipse ? half : Vec2(std::min({_radius, half.x, half.y}));
}

bool Graph::Covers(Vec2 point) const {
    if (!Rect{{}, Size()}.Contains(point)) return false;
    // Folds the four corners into one and measures from the centre of its curve. On 100 by 40 with
    // radii of 20, the point (95, 5) gives (45, 15) - (30, 0) = (15, 15).
    const Vec2 intoCorner = glm::abs(point - Size() * 0.5f) - (Size() * 0.5f - Radii());
    // Past the curve's centre on both axes, the distance decides: (15, 15) / 20 has a length of
    // about 1.06, so it is outside. With zero radii the division is not reached.
    return intoCorner.x <= 0 || intoCorner.y <= 0 || glm::length(intoCorner / Radii()) <= 1;
}

Widget* Graph::HitTest(Vec2 point) {
    if (_isBackdrop) return this;
    return Covers(point) ? Widget::HitTest(point) : nullptr;
}

void Graph::OnUpdate() {
    _wrapper.Follow();
}

void Graph::Draw(Canvas& canvas) {
    if (_isBackdrop) {
        canvas.FillScreen(Color());
    } else {
        canvas.FillShape({{}, Size()}, Radii(), Color());
        if (_outline > 0) canvas.StrokeShape({{}, Size()}, Radii(), _outline, _outlineColor);
    }
    _wrapper.Draw(canvas);
}

bool Graph::Apply(const Attribute& attribute) {
    static constexpr AttributeRule<Graph> kRules[] = {
        {"radius", [](Graph& self, const Attribute& value) { self._radius = value.Number(); }},
        {"ellipse", [](Graph& self, const Attribute& value) { self._isEllipse = value.Flag(); }},
        {"outline", [](Graph& self, const Attribute& value) { self._outline = value.Number(); }},
        {"outlineColor", [](Graph& self, const Attribute& value) { self._outlineColor = value.Color(); }},
        {"backdrop", [](Graph& self, const Attribute& value) { self._isBackdrop = value.Flag(); }}};
    return attribute.ApplyTo(*this, kRules) || Tinted::Apply(attribute);
}

}  // namespace engine
