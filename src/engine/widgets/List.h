#pragma once

#include "engine/widgets/Container.h"
#include "engine/widgets/Scroller.h"

namespace engine {

/// Items in a column, a row or a grid: those of its layout, or as many copies of its item component as it is asked
/// for. A virtual list keeps only the items in view, and renders them again as they come round.
class List : public Container {
public:
    enum class Flow { Column, Row, Grid };

    List();
    void Destroy() override;

    int ItemCount() const { return _isVirtual ? _virtualCount : ChildCount(); }
    /// Adds or drops items, then renders every one. Setting the same count refreshes the list.
    void SetItemCount(int count);
    /// Throws when there is no such item, or a virtual list does not have it in view.
    template <class T = Container>
    T& Item(int index) const {
        return ItemWidget(index).As<T>();
    }
    Widget* FindItem(int index) const;
    /// Of the item that is or holds `widget`; -1 when there is none.
    int IndexOf(const Widget& widget) const;

    /// How far it is scrolled, in units.
    float ScrollPosition() const { return _scroller.Position(); }
    void ScrollTo(float position);
    /// Scrolls just so far that the item is in view.
    void ScrollToItem(int index);
    /// Whether the player may scroll it.
    void SetScrollable(bool scrollable) { _isScrollable = scrollable; }

    bool Apply(const Attribute& attribute) override;

    std::function<void(int index, Container& item)> ItemRenderer;
    /// A tap on an item, unless a control inside it that somebody listens to took the tap.
    Event<int, Container&> ItemTapped;

protected:
    void OnChildrenChanged() override;
    bool IsSeeThrough() const override { return true; }
    bool ListensToChildTaps() const override { return !ItemTapped.IsEmpty(); }
    void OnUpdate() override;
    void OnResized() override;
    void OnTap(Widget& pressed, const Touch& touch) override;
    bool OnWheel(float notches) override;

private:
    /// The axis along which it grows and scrolls: 0 for x, 1 for y.
    int Axis() const { return _flow == Flow::Row ? 0 : 1; }
    int ItemsPerLine(Vec2 itemSize) const;
    Widget& ItemWidget(int index) const;
    void Drag(Touch& touch);
    void Arrange();
    void ArrangeAll();
    void ArrangeInView();
    void ArrangeCells(Vec2 cell, int count);
    float SetCellCount(Vec2 cell, int count);
    void KeepInView(int first, int end);
    float LineStart(float breadth) const;
    float SetContentLength(float length);
    void Place(Widget& item, float along, float across) const;
    Container& AddItem();
    void DropItem(Widget& item);
    void Render(int index);

    Flow _flow = Flow::Column;
    Vec2 _gap{};
    Vec2 _padding{};
    Vec2 _align{0.5f, 0};
    std::string _itemAddress;
    std::vector<Ref<Container>> _spare;
    Scroller _scroller;
    Vec2 _itemSize{};  ///< Of a virtual list.
    int _virtualCount = 0;
    int _firstInView = 0;  ///< The index of the first child.
    bool _isVirtual = false;
    bool _isScrollable = false;
    bool _isArranging = false;
};

}  // namespace engine
