/*
 * Turns the elements of a layout into a tree of live widgets. For each element it makes the
 * widget, adds it to its parent, builds its children and then applies its attributes, with
 * controllers made before the children that bind to them and transitions last. A `use` element
 * starts another builder, linked to this one, whose root becomes the widget here. Attributes that
 * name a controller are applied for its current page at once and again whenever it changes.
 */
#include "engine/widgets/layout/Builder.h"

#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/OwnAttributes.h"
#include "engine/widgets/layout/Package.h"
#include "engine/widgets/layout/Tracks.h"

namespace engine {
namespace {

// `Make` creates the tag's own class. `Expect` asks for that class again and drops the result,
// which matters when an extension's factory made the widget instead.
struct Kind {
    std::string_view Tag;
    Widget& (*Make)();
    void (*Expect)(Widget&);
};

template <class T>
constexpr Kind KindOf(std::string_view tag) {
    return {tag, []() -> Widget& { return Widget::Create<T>(); }, [](Widget& widget) { widget.As<T>(); }};
}

// A new widget tag needs a row here. `use`, `set`, `controller` and `transition` have none,
// because `Make`, `AddChild` and `FillChildren` deal with them.
constexpr Kind kKinds[] = {KindOf<Graph>("graph"), KindOf<ImageView>("image"), KindOf<Loader>("loader"),
                           KindOf<Label>("text"),  KindOf<TextInput>("input"), KindOf<Container>("component"),
                           KindOf<Group>("group"), KindOf<Button>("button"),   KindOf<ProgressBar>("progress"),
                           KindOf<List>("list")};

bool Is(pugi::xml_node element, std::string_view tag) {
    return element.name() == tag;
}

void ApplyOrRefuse(Widget& widget, const Attribute& attribute) {
    if (!widget.Apply(attribute)) Fail("This element has no attribute \"{}\"", attribute.Name());
}

}  // namespace

template <class Work>
decltype(auto) Builder::At(Element element, Work work) {
    try {
        return work();
    } catch (const LayoutError&) {
        // Calls of `At` nest like the elements, so the innermost has already given the error its
        // place, perhaps in another layout's file.
        throw;
    } catch (const std::exception& error) {
        throw _layout.ErrorAt(element.offset_debug(), error.what());
    }
}

Container& Builder::Build() {
    Container& root = BuildRoot(nullptr);
    // `BuildRoot` leaves this call out because a used layout is not finished there: `AddChild`
    // first applies what the `use` element adds, and then calls `OnBuilt` itself.
    At(_layout.Root(), [&] { root.OnBuilt(); });
    return root;
}

/// A layout whose root uses another hands its extension class down to that one.
Container& Builder::BuildRoot(Factory extension) {
    for (const Builder* user = _user; user; user = user->_user) {
        // Comparing addresses works because a package hands out the same `Layout` for the same
        // name. If A uses B and B uses A, the second A finds the first one up the chain, where it
        // would otherwise recurse without end.
        if (&user->_layout == &_layout) Fail("\"{}\" contains itself", _layout.Name);
    }
    return At(_layout.Root(), [&]() -> Container& {
        Container& root = Make(_layout.Root(), extension ? extension : Extension()).As<Container>();
        // If the root is itself a `use`, it comes back with the inner layout's name and address,
        // and takes on the outer ones here.
        root.Name = _layout.Name;
        root._address = _layout.Address();
        Fill(root, _layout.Root());
        return root;
    });
}

Builder::Factory Builder::Extension() const {
    const auto& extensions = Shared<Packages>()._extensions;
    const std::string byId = std::string(Package::kScheme) + _layout.Root().attribute("id").value();
    // An extension registered for the address wins over one registered for the root's id.
    for (const std::string& address : {_layout.Address(), byId}) {
        if (const auto found = extensions.find(address); found != extensions.end()) return found->second;
    }
    return nullptr;
}

Widget& Builder::Make(Element element, Factory extension) {
    if (Is(element, "use")) {
        const Attribute source("src", element.attribute("src").value(), _layout.Home);
        // Passing `this` links the builders for the check in `BuildRoot`. The new builder starts
        // with no scopes, so elements inside the component cannot see the controllers around the
        // `use`.
        return Builder(source.Component(), this).BuildRoot(extension);
    }
    const Kind* kind = std::ranges::find(kKinds, element.name(), &Kind::Tag);
    if (kind == std::end(kKinds)) Fail("There is no tag <{}>", element.name());
    Widget& widget = extension ? extension() : kind->Make();
    kind->Expect(widget);
    // This is a default: it comes before `Fill`, so the element's attributes are applied on top of
    // it.
    if (dynamic_cast<Container*>(&widget)) widget.FillParent();
    return widget;
}

/// The attributes come after the children, since many of them speak of a child.
void Builder::Fill(Widget& widget, Element element) {
    auto* container = dynamic_cast<Container*>(&widget);
    if (!container && element.first_child()) Fail("<{}> cannot hold anything", element.name());
    if (container) FillChildren(*container, element);
    ApplyAttributes(
        widget, element,
        {Is(element, "use") ? "src" : "", Is(element, "set") ? "child" : "", element == _layout.Root() ? "id" : ""});
    // A transition may start playing as soon as it is added, so the children and attributes come
    // first. `container` is not null inside the loop, since any other widget with a child element
    // has been refused above.
    for (const Element transition : element.children("transition")) {
        At(transition, [&] { AddTransition(*container, transition); });
    }
}

void Builder::FillChildren(Container& container, Element element) {
    // Children look controllers up while they are built, so these must exist first, wherever they
    // stand in the element.
    for (const Element controller : element.children("controller")) {
        At(controller, [&] { AddController(container, controller); });
    }
    _scopes.push_back(&container);
    for (const Element child : element.children()) {
        if (!Is(child, "controller") && !Is(child, "transition")) At(child, [&] { AddChild(container, child); });
    }
    _scopes.pop_back();
}

void Builder::AddChild(Container& parent, Element element) {
    // `set` changes a child that is there already, such as one that a used layout brought along,
    // and makes no widget.
    if (Is(element, "set")) return Fill(parent.Get(element.attribute("child").value()), element);
    Widget& child = Make(element, nullptr);
    parent.Add(child);
    Fill(child, element);
    parent.OnChildrenChanged();
    // Children are built inside `Fill`, so a container's `OnBuilt` runs after those of the
    // containers within it.
    if (auto* container = dynamic_cast<Container*>(&child)) container->OnBuilt();
}

void Builder::AddController(Container& owner, Element element) {
    const OwnAttributes attributes(element, _layout.Home, {"name", "pages", "page"});
    const std::string name(attributes.Required("name").Text());
    // Names must differ only within one container. A nested one may reuse a name, and then hides
    // the outer controller from its children.
    if (owner.FindController(name)) Fail("There is a controller \"{}\" already", name);
    owner._controllers.push_back(std::make_unique<Controller>(name, attributes.Required("pages").Integer()));
    owner._controllers.back()->SetPage(attributes.Optional("page", "0").Integer());
}

void Builder::AddTransition(Container& owner, Element element) {
    const OwnAttributes attributes(element, _layout.Home, {"name", "auto"});
    const std::string name(attributes.Required("name").Text());
    if (owner.FindTransition(name)) Fail("There is a transition \"{}\" already", name);
    std::vector<Transition::Track> tracks;
    for (const Element track : element.children()) {
        At(track, [&] { std::ranges::move(ReadTracks(track, _layout.Home, owner), std::back_inserter(tracks)); });
    }
    Transition& transition =
        *owner._transitions.emplace_back(std::make_unique<Transition>(name, owner, std::move(tracks)));
    // The order of the names fixes the numbers tested below: "once" is 1 and "endless" is 2.
    const int start = attributes.Optional("auto", "never").Choice({"never", "once", "endless"});
    if (start == 1) transition.Play();
    if (start == 2) transition.PlayEndless();
}

/// Leaves out the attributes that have been `taken` care of.
void Builder::ApplyAttributes(Widget& widget, Element element, std::initializer_list<std::string_view> taken) {
    // Attributes from styles stand before the element's own, so where both set the same thing the
    // element's is applied last.
    std::vector<Attribute> attributes = _layout.Home.AttributesOf(element);
    // A list makes its items once it knows all about them.
    std::stable_partition(attributes.begin(), attributes.end(),
                          [](const Attribute& attribute) { return attribute.Name() != "count"; });
    for (const Attribute& attribute : attributes) {
        if (std::ranges::count(taken, attribute.Name()) > 0) continue;
        if (attribute.Name() == "show") {
            for (const Attribute& condition : attribute.Split(' ')) BindVisibility(widget, condition);
        } else if (attribute.Name().find('.') != std::string_view::npos) {
            BindValues(widget, attribute);
        } else {
            ApplyOrRefuse(widget, attribute);
        }
    }
}

Controller& Builder::ControllerNamed(std::string_view name, Widget& asker) const {
    // From the innermost container outward, so the nearest controller of that name wins.
    for (auto scope = _scopes.rbegin(); scope != _scopes.rend(); ++scope) {
        if (Controller* found = (*scope)->FindController(name)) return *found;
    }
    // A container has left `_scopes` by the time its own attributes are applied, so its own
    // controllers are tried here, after those of the containers around it.
    const auto* container = dynamic_cast<Container*>(&asker);
    if (Controller* own = container ? container->FindController(name) : nullptr) return *own;
    Fail("There is no controller \"{}\"", name);
}

// "tab:0,2" shows the widget on pages 0 and 2 of the controller "tab" and hides it on the others.
void Builder::BindVisibility(Widget& widget, const Attribute& condition) {
    const auto [name, list] = condition.Cut(':');
    Controller& controller = ControllerNamed(name.Text(), widget);
    std::vector<int> pages;
    for (const Attribute& page : list.Split(',')) {
        pages.push_back(page.Integer());
        if (pages.back() >= controller.PageCount) Fail("\"{}\" has no page {}", controller.Name, pages.back());
    }
    // `isHidden` remembers this condition's last answer, so `HideByPage` hears of changes only,
    // and not at all if the widget starts out shown.
    auto follow = [target = Ref(widget), pages, isHidden = false](int page) mutable {
        const bool hides = std::ranges::count(pages, page) == 0;
        if (target && std::exchange(isHidden, hides) != hides) target->HideByPage(hides);
    };
    // Must come before the move, so that the stored function starts with the `isHidden` of the
    // current page.
    follow(controller.Page());
    controller.Changed.Add(std::move(follow));
}

void Builder::BindValues(Widget& widget, const Attribute& attribute) {
    const std::size_t dot = attribute.Name().find('.');
    Controller& controller = ControllerNamed(attribute.Name().substr(dot + 1), widget);
    // "color.tab" with "red|blue" becomes two attributes named "color", one for page 0 and one for
    // page 1.
    const std::vector<Attribute> values = attribute.Named(attribute.Name().substr(0, dot)).Split('|');
    if (std::ssize(values) > controller.PageCount) Fail("\"{}\" has fewer pages than that", controller.Name);
    // A mistake on any page shows now, not when a player gets there.
    for (const Attribute& value : values) ApplyOrRefuse(widget, value);
    // The stored attributes are views into their package's text, so the package must outlive this
    // function.
    const auto follow = [target = Ref(widget), values](int page) {
        // The last value serves all further pages: with two values, page 3 is clamped to index 1.
        if (target) target->Apply(values[std::clamp(page, 0, static_cast<int>(values.size()) - 1)]);
    };
    // The trial above leaves the last value applied, so this puts the current page's in its place.
    follow(controller.Page());
    controller.Changed.Add(follow);
}

}  // namespace engine
