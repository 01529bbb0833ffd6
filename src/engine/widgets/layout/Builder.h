#pragma once

#include <vector>

#include "engine/widgets/Container.h"
#include "engine/widgets/layout/Attribute.h"
#include "engine/widgets/layout/Layout.h"

namespace engine {

/// Makes the widgets that a layout describes. Any mistake becomes a `LayoutError` that points at its element.
class Builder {
public:
    explicit Builder(const Layout& layout, const Builder* user = nullptr) : _layout(layout), _user(user) {}

    Container& Build();

private:
    using Element = pugi::xml_node;
    using Factory = Container& (*)();

    template <class Work>
    decltype(auto) At(Element element, Work work);
    Container& BuildRoot(Factory extension);
    Factory Extension() const;
    Widget& Make(Element element, Factory extension);
    void Fill(Widget& widget, Element element);
    void FillChildren(Container& container, Element element);
    void AddChild(Container& parent, Element element);
    void AddController(Container& owner, Element element);
    void AddTransition(Container& owner, Element element);

    void ApplyAttributes(Widget& widget, Element element, std::initializer_list<std::string_view> taken);
    Controller& ControllerNamed(std::string_view name, Widget& asker) const;
    void BindVisibility(Widget& widget, const Attribute& condition);
    void BindValues(Widget& widget, const Attribute& attribute);

    const Layout& _layout;
    const Builder* _user;             ///< The builder of the layout that uses this one.
    std::vector<Container*> _scopes;  ///< The containers around the element being built, the outermost first.
};

}  // namespace engine
