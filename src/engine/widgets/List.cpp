/*
 * Lays out item widgets along one axis and scrolls them. In a plain list the children are the
 * items; in a virtual one they are a window onto _virtualCount items that begins at _firstInView.
 * Drags and the wheel act on the Scroller alone, and OnUpdate calls Arrange once the position has
 * changed. Arrange measures the content, gives the Scroller its range and places the children.
 * Dropped items wait in _spare until AddItem takes them back.
 */
#include "engine/widgets/List.h"

#include "engine/core/Application.h"
#include "engine/widgets/Packages.h"
#include "engine/widgets/layout/Attribute.h"

namespace engine {

List::List() {
    FillParent();
    TouchMoved.Add({this, &List::Drag});
    TouchEnded.Add([this](Touch&) { _scroller.Release(); });
}

void List::SetItemCount(int count) {
    if (count < 0) Fail("\"{}\" cannot have {} items", Name, count);
    if (_isVirtual) {
        _virtualCount = count;
        // An empty list adds one item just to learn the item size. The next line drops every
        // child, so that Arrange renders the whole view afresh.
        if (ChildCount() == 0 && count > 0) _itemSize = AddItem().Size();
        KeepInView(_firstInView, _firstInView);
        return Arrange();
    }
    while (ChildCount() > count) DropItem(Child(ChildCount() - 1));
    while (ChildCount() < count) AddItem();
    for (int index = 0; index < ChildCount(); ++index) Render(index);
}

Widget* List::FindItem(int index) const {
    const int place = index - _firstInView;
    return place >= 0 && place < ChildCount() ? &Child(place) : nullptr;
}

Widget& List::ItemWidget(int index) const {
    if (Widget* item = FindItem(index)) return *item;
    Fail("\"{}\" has no item {} in view", Name, index);
}

int List::IndexOf(const Widget& widget) const {
    for (int place = 0; place < ChildCount(); ++place) {
        if (widget.IsWithin(Child(place))) return _firstInView + place;
    }
    return -1;
}

Container& List::AddItem() {
    if (_spare.empty() && _itemAddress.empty()) Fail("\"{}\" names no item component", Name);
    if (_spare.empty()) _spare.emplace_back(Shared<Packages>().Create(_itemAddress));
    Container& item = *_spare.back();
    _spare.pop_back();
    Add(item);
    return item;
}

void List::DropItem(Widget& item) {
    _spare.emplace_back(item.As<Container>());
    item.RemoveFromParent();
}

void List::Destroy() {
    // Spare items have no parent, so destroying the children would miss them.
    for (const Ref<Container>& item : std::exchange(_spare, {})) {
        if (item) item->Destroy();
    }
    Container::Destroy();
}

void List::Render(int index) {
    if (ItemRenderer) Guarded([&] { ItemRenderer(index, Item(index)); });
}

void List::ScrollTo(float position) {
    _scroller.JumpTo(position);
    Arrange();
}

void List::ScrollToItem(int index) {
    const int axis = Axis();
    const float length = (_isVirtual ? _itemSize : ItemWidget(index).Size())[axis];
    const float start = _isVirtual ? static_cast<float>(index / ItemsPerLine(_itemSize)) * (length + _gap[axis])
                                   : ItemWidget(index).TopLeft()[axis] + ScrollPosition() - _padding[axis];
    // With a view of 300, padding 10 and an item of 100 at 500, position 0 becomes 320, 400 stays
    // and 600 becomes 500. An item longer than the view is shown from its start.
    ScrollTo(std::min(start, std::max(ScrollPosition(), start + length + 2 * _padding[axis] - Size()[axis])));
}

void List::Drag(Touch& touch) {
    constexpr float kDragThreshold = 14;
    if (!_scroller.IsHeld()) {
        const float way = std::abs(touch.Position[Axis()] - touch.Start[Axis()]);
        if (!_isScrollable || _scroller.Range() == 0 || way < kDragThreshold) return;
        touch.Capture();
        // The first call only marks where the hold begins; the one below then moves the content by
        // the whole way since the touch began, threshold included.
        _scroller.DragTo(RootToLocal(touch.Start)[Axis()]);
    }
    _scroller.DragTo(RootToLocal(touch.Position)[Axis()]);
}

bool List::OnWheel(float notches) {
    constexpr float kUnitsPerNotch = 160;
    if (_isScrollable) _scroller.Nudge(-notches * kUnitsPerNotch);
    return _isScrollable;
}

/// A tap on a control inside an item, which somebody listens to, is that control's alone.
void List::OnTap(Widget& pressed, const Touch&) {
    const int index = ItemTapped.IsEmpty() ? -1 : IndexOf(pressed);
    if (index < 0) return;
    const Widget& item = ItemWidget(index);
    // The walk ends because IndexOf has found `pressed` within the item. Listeners on the item
    // itself do not hold the event back.
    for (const Widget* widget = &pressed; widget != &item; widget = widget->Parent()) {
        if (!widget->Tapped.IsEmpty()) return;
    }
    ItemTapped(index, Item(index));
}

void List::OnUpdate() {
    if (_scroller.Step(App().Time.UnscaledDelta)) Arrange();
}

void List::OnResized() {
    Container::OnResized();
    Arrange();
}

void List::OnChildrenChanged() {
    if (!_isVirtual) Arrange();
}

void List::Arrange() {
    // Resizing the list or changing its children on the way can lead back here; the nested call
    // leaves the work to the outer one.
    if (std::exchange(_isArranging, true)) return;
    _isVirtual ? ArrangeInView() : ArrangeAll();
    _isArranging = false;
}

int List::ItemsPerLine(Vec2 itemSize) const {
    constexpr float kRounding = 0.01f;
    if (_flow != Flow::Grid || itemSize.x <= 0) return 1;
    // A line of n items has n - 1 gaps, hence the added gap: width 310, padding 10, gap 10 and
    // items of 90 give 300 / 100, so 3. kRounding keeps an exact fit from losing an item to float
    // error.
    return std::max(1, static_cast<int>((Width() - 2 * _padding.x + _gap.x + kRounding) / (itemSize.x + _gap.x)));
}

/// Where a line of that breadth starts, across the list's axis.
float List::LineStart(float breadth) const {
    const int across = 1 - Axis();
    return _padding[across] + (Size()[across] - 2 * _padding[across] - breadth) * _align[across];
}

/// Answers where the first line starts, along the list's axis.
float List::SetContentLength(float length) {
    const int axis = Axis();
    const float padded = std::max(length, 0.0f) + 2 * _padding[axis];
    // Fitting changes Size(), so it comes before the room is measured.
    if (_grows && axis == 1) FitTo(Vec2(padded), {false, true});
    const float room = Size()[axis] - padded;
    // Size 300 and a padded length of 500 give a range of 200. SetRange may pull the position in,
    // so the position is read afterwards. Content that does not scroll is shifted by its alignment
    // instead.
    _scroller.SetRange(_isClipped ? std::max(-room, 0.0f) : 0);
    return _padding[axis] + (_scroller.Range() > 0 ? -ScrollPosition() : room * _align[axis]);
}

void List::Place(Widget& item, float along, float across) const {
    item._anchor = {};
    item._offset = Axis() == 0 ? Vec2(along, across) : Vec2(across, along);
    if (item._isPivotAnchor) item._offset += item._pivot * item._size;
}

/// A grid's cells are as large as its first item; a wider item pushes the rest of its line aside.
void List::ArrangeAll() {
    const int axis = Axis();
    int count = 0;
    // Starts one gap short: three items of 100 with gap 10 take 320.
    float length = -_gap[axis];
    Vec2 cell{};
    for (const Widget* item : _children) {
        if (!item->IsShown()) continue;
        if (count++ == 0) cell = item->Size();
        length += item->Size()[axis] + _gap[axis];
    }
    if (_flow == Flow::Grid) return ArrangeCells(cell, count);
    float along = SetContentLength(length);
    for (Widget* item : _children) {
        if (!item->IsShown()) continue;
        Place(*item, along, LineStart(item->Size()[1 - axis]));
        along += item->Size()[axis] + _gap[axis];
    }
}

void List::ArrangeInView() {
    const int axis = Axis();
    if (ChildCount() > 0) _itemSize = Child(0).Size();
    const int perLine = ItemsPerLine(_itemSize);
    // At least 1, since it is a divisor below.
    const float pitch = std::max(_itemSize[axis] + _gap[axis], 1.0f);
    const float start = SetCellCount(_itemSize, _virtualCount);
    const auto itemsUpTo = [&](float lines) { return std::clamp(static_cast<int>(lines) * perLine, 0, _virtualCount); };
    KeepInView(itemsUpTo(std::floor(-start / pitch)), itemsUpTo(std::ceil((Size()[axis] - start) / pitch)));
    ArrangeCells(_itemSize, _virtualCount);
}

float List::SetCellCount(Vec2 cell, int count) {
    const int lines = (count + ItemsPerLine(cell) - 1) / ItemsPerLine(cell);
    return SetContentLength(static_cast<float>(lines) * (cell + _gap)[Axis()] - _gap[Axis()]);
}

void List::ArrangeCells(Vec2 cell, int count) {
    const int axis = Axis();
    const int perLine = ItemsPerLine(cell);
    const Vec2 pitch = cell + _gap;
    const float start = SetCellCount(cell, count);
    const float side = LineStart(static_cast<float>(std::min(perLine, count)) * pitch[1 - axis] - _gap[1 - axis]);
    int index = _firstInView;
    float across = side;
    for (Widget* item : _children) {
        // Hidden items take no cell in a plain list; in a virtual one each child must keep its
        // index.
        if (!item->IsShown() && !_isVirtual) continue;
        if (index % perLine == 0) across = side;
        Place(*item, start + static_cast<float>(index / perLine) * pitch[axis], across);
        across += std::max(pitch[1 - axis], item->Size()[1 - axis] + _gap[1 - axis]);
        ++index;
    }
}

/// Items that stay in view keep their widgets, and are not rendered again.
void List::KeepInView(int first, int end) {
    while (ChildCount() > 0 && _firstInView + ChildCount() > end) DropItem(Child(ChildCount() - 1));
    // Dropping comes before adding, so that the widgets can be used again at the other end.
    for (; ChildCount() > 0 && _firstInView < first; ++_firstInView) DropItem(Child(0));
    // After a jump from items 0 to 5 to item 40, no child is left, and the window moves straight
    // to 40.
    if (ChildCount() == 0) _firstInView = first;
    while (_firstInView > first) {
        AddItem();
        // AddItem appends, so the new item is turned to the front. _firstInView goes down before
        // Render looks the item up by its index.
        std::rotate(_children.begin(), _children.end() - 1, _children.end());
        Render(--_firstInView);
    }
    while (_firstInView + ChildCount() < end) {
        AddItem();
        Render(_firstInView + ChildCount() - 1);
    }
}

bool List::Apply(const Attribute& attribute) {
    // "count" creates items at once, so "item" and "virtual" have to be applied before it.
    static constexpr AttributeRule<List> kRules[] = {
        {"gap", [](List& self, const Attribute& value) { self._gap = value.Pair(); }},
        {"padding", [](List& self, const Attribute& value) { self._padding = value.Pair(); }},
        {"align", [](List& self, const Attribute& value) { self._align = value.Point(); }},
        {"item", [](List& self, const Attribute& value) { self._itemAddress = value.ComponentAddress(); }},
        {"count", [](List& self, const Attribute& value) { self.SetItemCount(value.Integer()); }},
        {"virtual", [](List& self, const Attribute& value) { self._isVirtual = value.Flag(); }},
        {"flow",
         [](List& self, const Attribute& value) {
             self._flow = static_cast<Flow>(value.Choice({"column", "row", "grid"}));
         }},
        {"scroll", [](List& self, const Attribute& value) {
             self._isScrollable = self._isClipped = value.Flag();
             self.SetSolid(value.Flag());
         }}};
    if (!attribute.ApplyTo(*this, kRules)) return Container::Apply(attribute);
    Arrange();
    return true;
}

}  // namespace engine
