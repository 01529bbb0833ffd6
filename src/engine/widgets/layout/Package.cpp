/*
 * Finds layouts, pictures and styles in one package's archive, and keeps the layouts and pictures
 * it has made for later calls. What is absent comes back as null, which lets `Attribute::LookUp`
 * try the shared package, while a file that cannot be read as what it should be throws.
 */
#include "engine/widgets/layout/Package.h"

#include <fmt/core.h>

#include "engine/assets/Archive.h"

namespace engine {

std::string Package::AddressOf(std::string_view name) const {
    return fmt::format("{}{}/{}", kScheme, _name, name);
}

const Layout* Package::FindLayout(const std::string& name) {
    const std::string file = name + ".xml";
    if (!_archive.Has(file)) return nullptr;
    // Constructs a layout only for a new name; later calls get the same object.
    return &_layouts.try_emplace(name, *this, name, _archive.Read(file)).first->second;
}

const Layout* Package::FindLayoutById(std::string_view id) {
    for (const std::string& file : _archive.Files()) {
        // Parses layouts until one matches, so a malformed one on the way throws.
        const Layout* layout = FindLayout(Archive::KeyOf(file));
        if (layout && !id.empty() && layout->Root().attribute("id").value() == id) return layout;
    }
    return nullptr;
}

const Picture* Package::FindPicture(const std::string& name) {
    // A vector picture wins over a bitmap of the same name.
    const bool isVector = _archive.Has(name + ".svg");
    const std::string file = name + (isVector ? ".svg" : ".png");
    if (!_archive.Has(file)) return nullptr;
    try {
        return &_pictures.try_emplace(name, AddressOf(name), _archive.Read(file), isVector).first->second;
    } catch (const std::exception& error) {
        throw LayoutError(_name, file, 0, error.what());
    }
}

pugi::xml_node Package::FindStyle(const std::string& name) {
    const Layout* styles = FindLayout(kStyles);
    return styles ? styles->Root().find_child_by_attribute("style", "name", name.c_str()) : pugi::xml_node();
}

std::vector<Attribute> Package::AttributesOf(pugi::xml_node element, int depth) {
    std::vector<Attribute> attributes;
    // Later styles follow earlier ones, and the element's own attributes come last, so they
    // override when applied in order.
    for (const Attribute& style : Attribute("style", element.attribute("style").value(), *this).Split(' ')) {
        std::ranges::copy(style.Style(depth), std::back_inserter(attributes));
    }
    for (const pugi::xml_attribute written : element.attributes()) {
        if (std::string_view(written.name()) != "style")
            attributes.emplace_back(written.name(), written.value(), *this);
    }
    return attributes;
}

}  // namespace engine
