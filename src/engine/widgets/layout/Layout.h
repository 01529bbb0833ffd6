#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine {

class Package;

/// A mistake in a file of a package. Line 0 stands for the file as a whole.
class LayoutError : public std::runtime_error {
public:
    LayoutError(std::string package, std::string file, int line, std::string reason);

    std::string Package;
    std::string File;
    int Line;
    std::string Reason;
};

/// A parsed XML file of a package.
struct Layout {
    /// Throws a `LayoutError` when the text is not XML.
    Layout(Package& home, std::string name, std::string_view source);

    std::string Address() const;
    pugi::xml_node Root() const { return _document.document_element(); }
    LayoutError ErrorAt(std::ptrdiff_t offset, std::string reason) const;

    Package& Home;
    const std::string Name;

private:
    std::string_view _source;
    pugi::xml_document _document;
};

}  // namespace engine
