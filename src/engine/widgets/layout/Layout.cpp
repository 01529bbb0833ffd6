/*
 * Parses a package's XML file and turns an offset in its text into an error that names package,
 * file and line.
 */
#include "engine/widgets/layout/Layout.h"

#include <fmt/core.h>

#include "engine/widgets/layout/Package.h"

namespace engine {

LayoutError::LayoutError(std::string package, std::string file, int line, std::string reason)
    : std::runtime_error(fmt::format("{}/{}:{}: {}", package, file, line, reason)),
      Package(std::move(package)),
      File(std::move(file)),
      Line(line),
      Reason(std::move(reason)) {}

// `_source` is only a view, kept for counting lines later, so the text must outlive the layout.
Layout::Layout(Package& home, std::string name, std::string_view source)
    : Home(home), Name(std::move(name)), _source(source) {
    const pugi::xml_parse_result parsed = _document.load_buffer(source.data(), source.size());
    if (!parsed) throw ErrorAt(parsed.offset, parsed.description());
}

std::string Layout::Address() const {
    return Home.AddressOf(Name);
}

LayoutError Layout::ErrorAt(std::ptrdiff_t offset, std::string reason) const {
    const int line = 1 + static_cast<int>(std::ranges::count(_source.substr(0, offset), '\n'));
    return {Home.Name(), Name + ".xml", line, std::move(reason)};
}

}  // namespace engine
