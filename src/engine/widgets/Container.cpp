/*
 * Passes drawing, hit tests, measuring and lookups from a widget down to its children. The
 * children are kept sorted from the bottom up, so drawing walks the list forward and hit tests
 * walk it backward. Paths are taken apart at their slashes, and names are matched within one
 * component at a time. `Add` and `Remove` end in `OnChildrenChanged`, where a growing container
 * fits its height.
 */
#include "engine/widgets/Container.h"

#include <charconv>

#include <boost/core/demangle.hpp>

#include "engine/core/Log.h"
#include "engine/widgets/Graph.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Loader.h"
#include "engine/widgets/drawing/Canvas.h"
#include "engine/widgets/layout/Attribute.h"

namespace engine {

void Container::Destroy() {
    // The list is emptied before the loop, so nothing that a child does while it is destroyed can
    // change the vector being walked.
    for (Widget* child : std::exchange(_children, {})) {
        child->_parent = nullptr;
        child->Destroy();
    }
    Widget::Destroy();
}

Widget* Container::FindNamed(std::string_view name) const {
    for (Widget* child : _children) {
        if (child->Name == name) return child;
    }
    // A second pass, so that a direct child wins over one of the same name inside a see-through
    // container, wherever the two stand in the list.
    for (Widget* child : _children) {
        const auto* inner = dynamic_cast<Container*>(child);
        if (Widget* found = inner && inner->IsSeeThrough() ? inner->FindNamed(name) : nullptr) return found;
    }
    return nullptr;
}

Widget* Container::FindWidget(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Without a slash, the length is `npos` and the whole path is the name. "Com_Item/Text_Number"
    // finds `Com_Item` here and asks it for the rest.
    Widget* child = Scope().FindNamed(path.substr(0, slash));
    if (slash == path.npos) return child;
    const auto* inner = dynamic_cast<Container*>(child);
    return inner ? inner->FindWidget(path.substr(slash + 1)) : nullptr;
}

template <class T>
T* Container::FindPart(std::string_view path, std::vector<std::unique_ptr<T>> Container::*parts) const {
    // Only the last name is that of a part, so the cut is at the last slash: "Btn_AaMask/HaveAD"
    // looks for `HaveAD` among the parts of `Btn_AaMask`. A bare name is looked up in the scope.
    const std::size_t slash = path.rfind('/');
    const Container* owner = slash == path.npos ? &Scope() : Find<Container>(path.substr(0, slash));
    if (!owner) return nullptr;
    for (const auto& part : owner->*parts) {
        // Without a slash, `slash + 1` wraps from `npos` to 0, which leaves the whole path as the
        // name.
        if (part->Name == path.substr(slash + 1)) return part.get();
    }
    return nullptr;
}

Controller* Container::FindController(std::string_view path) const {
    return FindPart(path, &Container::_controllers);
}

Transition* Container::FindTransition(std::string_view path) const {
    return FindPart(path, &Container::_transitions);
}

Controller& Container::GetController(std::string_view path) const {
    if (Controller* found = FindController(path)) return *found;
    ThrowMissing(path, typeid(Controller));
}

Transition& Container::GetTransition(std::string_view path) const {
    if (Transition* found = FindTransition(path)) return *found;
    ThrowMissing(path, typeid(Transition));
}

void Container::ThrowMissing(std::string_view path, const std::type_info& type) const {
    const Container& owner = Scope();
    Fail("\"{}\" has no {} \"{}\"", owner._address.empty() ? owner.Name : owner._address,
         boost::core::demangle(type.name()), path);
}

void Container::Add(Widget& child) {
    // A widget below itself would make a ring, and walks through the tree would not end.
    if (IsWithin(child)) Fail("\"{}\" cannot be added to itself", child.Name);
    // Has to come before the insertion: `Remove` erases every entry of the child, and would take
    // the new one too if the child was already here.
    child.RemoveFromParent();
    // `upper_bound` relies on the list being sorted and gives the place after equals: among orders
    // 0, 0 and 5, a new 0 goes to index 2.
    _children.insert(std::ranges::upper_bound(_children, child.SortingOrder(), {}, &Widget::SortingOrder), &child);
    child._parent = this;
    child.Measure();
    OnChildrenChanged();
}

void Container::Remove(Widget& child) {
    std::erase(_children, &child);
    child._parent = nullptr;
    OnChildrenChanged();
}

void Container::ForEachDescendant(const std::function<void(Widget&)>& visit) const {
    for (int index = 0; index < ChildCount(); ++index) {
        Widget& child = Child(index);
        visit(child);
        if (const auto* inner = dynamic_cast<Container*>(&child)) inner->ForEachDescendant(visit);
    }
}

void Container::FillTexts(const std::function<std::string(int)>& textOf) {
    ForEachDescendant([&](Widget& widget) {
        auto* label = dynamic_cast<Label*>(&widget);
        const char* end = widget.Data.data() + widget.Data.size();
        int id = 0;
        // The number has to reach the end, so "12a" is passed over. Empty data has its own test
        // because parsing nothing would also stop at `end`.
        if (label && !widget.Data.empty() && std::from_chars(widget.Data.data(), end, id).ptr == end) {
            label->SetText(textOf(id));
        }
    });
}

const std::string& Container::Title() const {
    return Get<Label>("title").Text();
}

void Container::SetTitle(std::string title) {
    Get<Label>("title").SetText(std::move(title));
}

std::string Container::Icon() const {
    return Get<Loader>("icon").Url();
}

void Container::SetIcon(std::string_view address) {
    Get<Loader>("icon").SetUrl(address);
}

void Container::SetMask(Graph* mask, bool reversed) {
    _mask = mask;
    _isMaskReversed = reversed;
}

void Container::OnResized() {
    for (int index = 0; index < ChildCount(); ++index) Child(index).Measure();
}

void Container::OnChildrenChanged() {
    if (!_grows) return;
    float bottom = 0;
    for (const Widget* child : _children) {
        // A child tied to this height cannot help to decide it, or the result would depend on
        // itself.
        const bool followsHeight = child->_share.y != 0 || child->_anchor.y != 0;
        if (child->IsShown() && !followsHeight) bottom = std::max(bottom, child->TopLeft().y + child->Height());
    }
    // Only the height is fitted. Children that end at 40 and 130 give 130; with none to count it
    // is 0.
    FitTo(Vec2(bottom), {false, true});
}

Widget* Container::HitTest(Vec2 point) {
    if (_isClipped && !Rect{{}, Size()}.Contains(point)) return nullptr;
    // One comparison serves both kinds: a mask drops the points that it does not cover (false ==
    // false), a hole those that it does (true == true).
    if (_mask && _mask->Covers(_mask->ToParent().Undo(point)) == _isMaskReversed) return nullptr;
    // Backward, so that the topmost child is asked first. The container itself comes last, when no
    // child took the point.
    for (int index = ChildCount(); index-- > 0;) {
        Widget& child = Child(index);
        // The mask only lends its shape, so it takes no touch, just as `Draw` leaves it out.
        if (!child.IsShown() || !child.IsTouchable() || &child == _mask.Get()) continue;
        if (Widget* hit = child.HitTest(child.ToParent().Undo(point))) return hit;
    }
    return Widget::HitTest(point);
}

void Container::Draw(Canvas& canvas) {
    if (_isClipped) canvas.Clip({{}, Size()});
    if (_mask) {
        canvas.Mask(_mask->ToParent().Bounds({{}, _mask->Size()}), _mask->Radii() * _mask->Scale(), _isMaskReversed);
    }
    for (int index = 0; index < ChildCount(); ++index) {
        if (&Child(index) != _mask.Get()) DrawChild(canvas, Child(index));
    }
}

bool Container::Apply(const Attribute& attribute) {
    // Rules that name a child or a controller look it up at once and throw when it is missing, so
    // those have to exist before the attribute is applied.
    static constexpr AttributeRule<Container> kRules[] = {
        {"title", [](Container& self, const Attribute& value) { self.Get<Label>("title").Apply(value.Named("text")); }},
        {"titleId",
         [](Container& self, const Attribute& value) { self.Get<Label>("title").Apply(value.Named("textId")); }},
        {"icon",
         [](Container& self, const Attribute& value) { self.Get<ImageView>("icon").Apply(value.Named("src")); }},
        {"clip", [](Container& self, const Attribute& value) { self._isClipped = value.Flag(); }},
        {"mask", [](Container& self, const Attribute& value) { self.SetMask(&self.Get<Graph>(value.Text())); }},
        {"hole", [](Container& self, const Attribute& value) { self.SetMask(&self.Get<Graph>(value.Text()), true); }},
        {"grow",
         [](Container& self, const Attribute& value) {
             // The index of the choice is compared: "none" is 0 and "height" is 1.
             self._grows = value.Choice({"none", "height"}) == 1;
             // Fits the children that are already here, rather than waiting for the next change.
             self.OnChildrenChanged();
         }},
        {"pages", [](Container& self, const Attribute& value) {
             // "tab:1 size:0" sets `tab` to page 1, then `size` to page 0.
             for (const Attribute& choice : value.Split(' ')) {
                 const auto [controller, page] = choice.Cut(':');
                 self.GetController(controller.Text()).SetPage(page.Integer());
             }
         }}};
    return attribute.ApplyTo(*this, kRules) || Widget::Apply(attribute);
}

}  // namespace engine
