#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Touch.h"

namespace engine {

class Attribute;
class Canvas;
class Container;
class Stage;

/// A named rectangle of the interface. The application owns every widget; keep a `Ref` to it.
/// Its own points start at its top left, y downward. docs/widgets.md tells how layouts place it.
class Widget : public Tracked {
public:
    /// A new widget without a parent.
    template <class T, class... Args>
    static T& Create(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Widget() = default;
    Widget(const Widget&) = delete;
    /// Ends it and its children: every `Ref` is false from here on, though the memory lasts to the end of the frame.
    virtual void Destroy();

    /// This widget as a `T`; throws, naming it, when it is none.
    template <class T>
    T& As() {
        if (T* found = dynamic_cast<T*>(this)) return *found;
        ThrowNotA(typeid(T));
    }

    Container* Parent() const { return _parent; }
    void RemoveFromParent();
    /// Whether it is `other` or lies below it.
    bool IsWithin(const Widget& other) const;
    /// The stage that it hangs from, or null.
    Stage* Root() const;

    /// Of its top left corner in its parent, or of its pivot when that is the anchor.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    /// Puts it in the middle of its parent, where it stays.
    void Centre();

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// It grows away from the side that it is anchored to.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }
    /// Makes it cover its parent, now and whenever that changes size.
    void FillParent();

    /// What it turns and scales about, as fractions of its size; the centre at first.
    Vec2 Pivot() const { return _pivot; }
    bool IsPivotAnchor() const { return _isPivotAnchor; }
    /// Leaves the widget where it is.
    void SetPivot(Vec2 pivot, bool asAnchor = false);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec2(scale); }
    /// Degrees, clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible);
    /// Visible, and not hidden by the page of a controller.
    bool IsShown() const { return _isVisible && _hidingPages == 0; }
    /// Shown all the way up to a stage.
    bool IsOnScreen() const;
    /// Touches pass through an untouchable widget and all of its children.
    bool IsTouchable() const { return _isTouchable; }
    void SetTouchable(bool touchable) { _isTouchable = touchable; }
    /// Whether its own rectangle stops a touch even when nobody listens, as graphs, buttons and lists do.
    void SetSolid(bool solid) { _isSolid = solid; }
    /// Says that it paints every pixel of its rectangle in full, so that what lies behind need not be drawn while it
    /// is shown whole over the screen.
    bool IsOpaque() const { return _isOpaque; }
    void SetOpaque(bool opaque) { _isOpaque = opaque; }
    bool IsGrey() const { return _isGrey; }
    void SetGrey(bool grey) { _isGrey = grey; }
    /// A disabled widget is grey and untouchable.
    bool IsEnabled() const { return _isTouchable && !_isGrey; }
    void SetEnabled(bool enabled);
    /// Siblings of a higher order lie on top; among equals, the one added last.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    Vec2 LocalToRoot(Vec2 point = {}) const { return ToRoot()(point); }
    Vec2 RootToLocal(Vec2 point) const { return ToRoot().Undo(point); }
    Rect RootBounds() const { return ToRoot().Bounds({{}, _size}); }
    /// Where it lies in the points of another widget of its stage.
    Rect BoundsIn(const Widget& other) const;

    /// The topmost widget that takes a touch at one of this widget's own points, or null.
    virtual Widget* HitTest(Vec2 point);
    /// Whether a touch on this very widget means something.
    virtual bool IsControl() const { return IsListenedTo(); }
    /// Whether somebody listens to a touch on it now: to its taps or presses, or its list to the taps of its items.
    bool IsListenedTo() const;

    /// Draws it, in its parent's points.
    void Paint(Canvas& canvas);
    /// Takes one attribute of a layout; false when this kind of widget has none of that name.
    virtual bool Apply(const Attribute& attribute);

    std::string Name;
    std::string Data;  ///< For its user. A layout's `textId` lands here.
    int Tag = 0;       ///< For its user.

    Event<> Tapped;
    Event<Touch&> TouchBegan;
    Event<Touch&> TouchMoved;
    Event<Touch&> TouchEnded;

protected:
    /// Once a frame while it is on screen.
    virtual void OnUpdate() {}
    virtual void OnResized() {}
    /// A tap on it or on one of its children, before `Tapped` is raised.
    virtual void OnTap(Widget& /*pressed*/, const Touch& /*touch*/) {}
    /// Whether it used up a turn of the wheel.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Draws in its own points.
    virtual void Draw(Canvas& /*canvas*/) {}

    /// Takes the size of its content along those axes, where it no longer follows its parent.
    void FitTo(Vec2 content, glm::bvec2 axes);
    bool HasSize() const { return _share != Vec2(0) || _extent != Vec2(0); }

private:
    friend class Builder;
    friend class Container;
    friend class Finger;
    friend class List;
    friend class Stage;
    friend class Transition;

    static Widget& Adopt(std::unique_ptr<Widget> widget);
    [[noreturn]] void ThrowNotA(const std::type_info& type) const;
    Affine ToParent() const;
    Affine ToRoot() const;
    Vec2 ParentSize() const;
    Vec2 TopLeft() const;
    void Measure();
    void HideByPage(bool hidden);

    Container* _parent = nullptr;
    Vec2 _anchor{};  ///< The point of the parent that it hangs from, as fractions of the parent's size.
    Vec2 _offset{};  ///< From that point.
    Vec2 _shift{};   ///< What a transition adds for the moment.
    Vec2 _share{};   ///< Its size is this much of its parent's, plus `_extent`.
    Vec2 _extent{};
    Vec2 _size{};
    Vec2 _pivot{0.5f};
    Vec2 _scale{1};
    float _rotation = 0;
    float _alpha = 1;
    int _sortingOrder = 0;
    int _hidingPages = 0;
    bool _isPivotAnchor = false;
    bool _isVisible = true;
    bool _isTouchable = true;
    bool _isSolid = false;
    bool _isOpaque = false;
    bool _isGrey = false;
};

}  // namespace engine
