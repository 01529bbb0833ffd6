/*
 * Places, sizes, paints and ends a rectangle in a tree of widgets. Position and size aren't stored
 * as given but as an anchor with an offset and a share with an extent, so both can follow the
 * parent; the setters solve for the offset or extent that gives the wanted result. `Measure` turns
 * share and extent into `_size` and tells the widget and its parent of a change. `ToParent` builds
 * the transform that painting and the conversions between root and local points share.
 */
#include "engine/widgets/Widget.h"

#include <boost/core/demangle.hpp>

#include "engine/core/Application.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/drawing/Canvas.h"
#include "engine/widgets/layout/Attribute.h"

namespace engine {

Widget& Widget::Adopt(std::unique_ptr<Widget> widget) {
    return Shared<WidgetSystem>().Adopt(std::move(widget));
}

void Widget::Destroy() {
    RemoveFromParent();
    // References turn false here, but the object itself stays until the `WidgetSystem` finishes
    // the frame, so code still running in it keeps its memory.
    EndLife();
    Shared<WidgetSystem>().NoteDestroyed();
}

void Widget::ThrowNotA(const std::type_info& type) const {
    Fail("\"{}\" is no {}", Name, boost::core::demangle(type.name()));
}

void Widget::RemoveFromParent() {
    if (_parent) _parent->Remove(*this);
}

bool Widget::IsWithin(const Widget& other) const {
    return this == &other || (_parent && _parent->IsWithin(other));
}

Stage* Widget::Root() const {
    // The topmost widget counts as a root when it is a `Stage`; a tree without one gives null.
    return _parent ? _parent->Root() : dynamic_cast<Stage*>(const_cast<Widget*>(this));
}

Vec2 Widget::ParentSize() const {
    return _parent ? _parent->Size() : Vec2(0);
}

Vec2 Widget::Position() const {
    // Without a pivot anchor the anchor divides the free room: in a parent 100 wide, a widget 20
    // wide with anchor 1 starts at 80, its right edge on the parent's. With one, the pivot itself
    // lies at 100, and a centred pivot puts the left edge at 90.
    return _anchor * (_isPivotAnchor ? ParentSize() : ParentSize() - _size) + _offset;
}

Vec2 Widget::TopLeft() const {
    return _isPivotAnchor ? Position() - _pivot * _size : Position();
}

void Widget::SetPosition(Vec2 position) {
    // With the offset cleared, `Position` gives the anchor's part alone, and the rest becomes the
    // new offset.
    _offset = {};
    _offset = position - Position();
}

void Widget::Centre() {
    _anchor = Vec2(0.5f);
    // As `TopLeft` takes off pivot times size, the offset must make up for a pivot that isn't
    // central.
    _offset = _isPivotAnchor ? (_pivot - 0.5f) * _size : Vec2(0);
}

void Widget::SetSize(Vec2 size) {
    // A share kept without a parent would add to this size once the widget joined one.
    if (!_parent) _share = {};
    // The share stays: half of a parent 100 wide, set to 70, gets an extent of 20, and measures
    // 120 when the parent is 200 wide.
    _extent = size - _share * ParentSize();
    Measure();
}

void Widget::FitTo(Vec2 content, glm::bvec2 axes) {
    // Mixing by a bool picks the second value where it is true, so the other axes keep their share
    // and extent.
    _share = glm::mix(_share, Vec2(0), axes);
    _extent = glm::mix(_extent, content, axes);
    Measure();
}

void Widget::FillParent() {
    _share = Vec2(1);
    _anchor = _offset = _extent = {};
    _isPivotAnchor = false;
    Measure();
}

void Widget::Measure() {
    const Vec2 size = glm::max(_share * ParentSize() + _extent, 0.0f);
    // An unchanged size ends the matter. As `_size` is stored before the hooks run, a hook that
    // measures again with the same result doesn't start another round.
    if (size == _size) return;
    _size = size;
    OnResized();
    if (_parent) _parent->OnChildrenChanged();
}

void Widget::SetPivot(Vec2 pivot, bool asAnchor) {
    const Vec2 corner = TopLeft();
    _pivot = pivot;
    _isPivotAnchor = asAnchor;
    // Makes up for the corner's move. At width 20, turning a centred pivot into the anchor shifts
    // the corner by -10, so the offset gains 10.
    _offset += corner - TopLeft();
}

void Widget::SetVisible(bool visible) {
    if (std::exchange(_isVisible, visible) != visible && _parent) _parent->OnChildrenChanged();
}

void Widget::HideByPage(bool hidden) {
    // Counts the pages, as several can hide the widget at once; each call with true needs one with
    // false before it shows again.
    _hidingPages += hidden ? 1 : -1;
    if (_parent) _parent->OnChildrenChanged();
}

bool Widget::IsOnScreen() const {
    return IsShown() && (_parent ? _parent->IsOnScreen() : Root() != nullptr);
}

void Widget::SetEnabled(bool enabled) {
    _isTouchable = enabled;
    _isGrey = !enabled;
}

void Widget::SetSortingOrder(int order) {
    // The parent learns of a new order by having the widget added again.
    if (std::exchange(_sortingOrder, order) != order && _parent) _parent->Add(*this);
}

Affine Widget::ToParent() const {
    const Vec2 corner = TopLeft() + _shift;
    // Without turn or scale the pivot cancels out and the corner is enough.
    if (_rotation == 0 && _scale == Vec2(1)) return {.Origin = corner};
    const Vec2 turn(std::cos(glm::radians(_rotation)), std::sin(glm::radians(_rotation)));
    const Vec2 pivot = _pivot * _size;
    // Read from the right: bring the pivot to the origin, turn and scale there, then set it down
    // at its place in the parent.
    return Affine{turn * _scale.x, Vec2(-turn.y, turn.x) * _scale.y, corner + pivot} * Affine{.Origin = -pivot};
}

Affine Widget::ToRoot() const {
    return _parent ? _parent->ToRoot() * ToParent() : ToParent();
}

Rect Widget::BoundsIn(const Widget& other) const {
    const Rect bounds = RootBounds();
    const Vec2 first = other.RootToLocal(bounds.Min);
    const Vec2 second = other.RootToLocal(bounds.Max);
    // A turned or mirrored target can swap the corners, so they are sorted anew.
    return {glm::min(first, second), glm::max(first, second)};
}

Widget* Widget::HitTest(Vec2 point) {
    // Visibility and touchability aren't checked here.
    return Rect{{}, _size}.Contains(point) && (_isSolid || IsControl()) ? this : nullptr;
}

bool Widget::IsListenedTo() const {
    return !Tapped.IsEmpty() || !TouchBegan.IsEmpty() || (_parent && _parent->ListensToChildTaps());
}

void Widget::Paint(Canvas& canvas) {
    if (!IsShown() || _alpha <= 0) return;
    const Canvas::State outer = canvas.Now;
    // Whatever `Draw` paints inherits this transform, fade and greyness, until the outer state is
    // put back for the next sibling. Alphas multiply: 0.5 within 0.5 paints at 0.25.
    canvas.Now.ToPixels = outer.ToPixels * ToParent();
    canvas.Now.Alpha *= std::min(_alpha, 1.0f);
    canvas.Now.IsGrey |= _isGrey;
    Draw(canvas);
    canvas.Now = outer;
}

bool Widget::Apply(const Attribute& attribute) {
    // Anchor, offset and pivot go straight to their fields, so their order in a layout doesn't
    // matter; `SetPivot` would change the offset as well.
    static constexpr AttributeRule<Widget> kRules[] = {
        {"name", [](Widget& self, const Attribute& value) { self.Name = value.Text(); }},
        {"data", [](Widget& self, const Attribute& value) { self.Data = value.Text(); }},
        {"anchor", [](Widget& self, const Attribute& value) { self._anchor = value.Point(); }},
        {"pos", [](Widget& self, const Attribute& value) { self._offset = value.Pair(); }},
        {"pivot", [](Widget& self, const Attribute& value) { self._pivot = value.Point(); }},
        {"pivotAnchor", [](Widget& self, const Attribute& value) { self._isPivotAnchor = value.Flag(); }},
        {"scale", [](Widget& self, const Attribute& value) { self._scale = value.Pair(); }},
        {"rotation", [](Widget& self, const Attribute& value) { self._rotation = value.Number(); }},
        {"alpha", [](Widget& self, const Attribute& value) { self._alpha = value.Number(); }},
        {"visible", [](Widget& self, const Attribute& value) { self.SetVisible(value.Flag()); }},
        {"grey", [](Widget& self, const Attribute& value) { self._isGrey = value.Flag(); }},
        {"enabled", [](Widget& self, const Attribute& value) { self.SetEnabled(value.Flag()); }},
        {"touchable", [](Widget& self, const Attribute& value) { self._isTouchable = value.Flag(); }},
        {"solid", [](Widget& self, const Attribute& value) { self._isSolid = value.Flag(); }},
        {"opaque", [](Widget& self, const Attribute& value) { self._isOpaque = value.Flag(); }},
        {"size", [](Widget& self, const Attribute& value) {
             std::tie(self._share, self._extent) = value.Size();
             self.Measure();
         }}};
    return attribute.ApplyTo(*this, kRules);
}

}  // namespace engine
