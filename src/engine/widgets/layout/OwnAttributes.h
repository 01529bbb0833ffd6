#pragma once

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/widgets/layout/Attribute.h"

namespace engine {

/// The attributes of an element that is no widget: a controller, a transition or a track.
class OwnAttributes {
public:
    /// Throws when the element has one that is not `known`.
    OwnAttributes(pugi::xml_node element, Package& package, std::initializer_list<std::string_view> known)
        : _element(element), _package(package) {
        for (const pugi::xml_attribute written : element.attributes()) {
            if (std::ranges::count(known, written.name()) > 0) continue;
            Fail("<{}> has no attribute \"{}\"", element.name(), written.name());
        }
    }

    Attribute Optional(const char* name, const char* otherwise) const {
        return {name, _element.attribute(name).as_string(otherwise), _package};
    }
    Attribute Required(const char* name) const {
        if (!_element.attribute(name)) Fail("<{}> needs the attribute \"{}\"", _element.name(), name);
        return Optional(name, "");
    }

private:
    pugi::xml_node _element;
    Package& _package;
};

}  // namespace engine
