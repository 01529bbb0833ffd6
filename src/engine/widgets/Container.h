#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/widgets/Controller.h"
#include "engine/widgets/Transition.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Graph;

/// A widget with children, controllers and transitions: what a layout's component becomes.
/// A class of your own derives from it, and `Packages::SetExtension` has it built in the component's place.
class Container : public Widget {
public:
    void Destroy() override;

    /// The child of that name, also inside groups and lists; "Com_Item/Text_Number" goes down into a component.
    /// Throws, naming this component and the child, when there is none or it is no `T`.
    template <class T = Widget>
    T& Get(std::string_view path) const {
        if (T* found = Find<T>(path)) return *found;
        ThrowMissing(path, typeid(T));
    }
    template <class T = Widget>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(FindWidget(path));
    }

    /// Both take a path too ("Btn_AaMask/HaveAD"), and throw as `Get` does.
    Controller& GetController(std::string_view path) const;
    Transition& GetTransition(std::string_view path) const;
    Controller* FindController(std::string_view path) const;
    Transition* FindTransition(std::string_view path) const;
    Transition& TransitionAt(int index) const { return *_transitions.at(index); }

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// From the bottom up.
    Widget& Child(int index) const { return *_children.at(index); }
    /// Takes the widget from its present parent and lays it on top of the children of its sorting order.
    void Add(Widget& child);
    /// Calls `visit` for everything below this, parents first. It must not add or remove widgets.
    void ForEachDescendant(const std::function<void(Widget&)>& visit) const;
    /// Gives every text below this whose `Data` is a number the text of that id.
    void FillTexts(const std::function<std::string(int id)>& textOf);

    /// The text of the child "title" and the address of the child "icon"; setting one that is not there throws.
    const std::string& Title() const;
    void SetTitle(std::string title);
    std::string Icon() const;
    void SetIcon(std::string_view address);

    /// Cuts the children off at its edges.
    void SetClipped(bool clipped) { _isClipped = clipped; }
    /// Shows the other children only inside the shape of the child `mask`, or only outside it when `reversed`.
    /// Touches pass through what is not shown. Null removes the mask.
    void SetMask(Graph* mask, bool reversed = false);

    /// "ui://Package/Name" of the component that it was built from, or "".
    const std::string& Address() const { return _address; }

    Widget* HitTest(Vec2 point) override;
    bool Apply(const Attribute& attribute) override;

protected:
    /// Once its layout is complete: where an extension class looks up its children.
    virtual void OnBuilt() {}
    /// A child came, went, changed size, or was shown or hidden.
    virtual void OnChildrenChanged();
    /// Whether its children are found by name from above, as if they were its parent's.
    virtual bool IsSeeThrough() const { return false; }
    virtual bool ListensToChildTaps() const { return false; }
    /// Where names are looked up.
    virtual const Container& Scope() const { return *this; }
    virtual void DrawChild(Canvas& canvas, Widget& child) { child.Paint(canvas); }
    void OnResized() override;
    void Draw(Canvas& canvas) override;

private:
    friend class Builder;
    friend class List;
    friend class Widget;

    Widget* FindWidget(std::string_view path) const;
    Widget* FindNamed(std::string_view name) const;
    template <class T>
    T* FindPart(std::string_view path, std::vector<std::unique_ptr<T>> Container::*parts) const;
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;
    void Remove(Widget& child);

    std::vector<Widget*> _children;
    std::vector<std::unique_ptr<Controller>> _controllers;
    std::vector<std::unique_ptr<Transition>> _transitions;
    std::string _address;
    Ref<Graph> _mask;
    bool _isMaskReversed = false;
    bool _isClipped = false;
    bool _grows = false;
};

}  // namespace engine
