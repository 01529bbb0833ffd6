#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/layout/Attribute.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/Picture.h"

namespace engine {

class Archive;

/// The layouts, styles and pictures of one archive, each read when it is first asked for. What is not there is null.
class Package {
public:
    static constexpr std::string_view kScheme = "ui://";
    /// The package in which a name is looked for next.
    static constexpr const char* kShared = "Public";
    /// The layout that holds the styles.
    static constexpr const char* kStyles = "styles";

    Package(std::string name, Archive& archive) : _name(std::move(name)), _archive(archive) {}

    const std::string& Name() const { return _name; }
    std::string AddressOf(std::string_view name) const;

    const Layout* FindLayout(const std::string& name);
    const Layout* FindLayoutById(std::string_view id);
    const Picture* FindPicture(const std::string& name);
    pugi::xml_node FindStyle(const std::string& name);

    /// The attributes of an element of this package, after those of its styles.
    std::vector<Attribute> AttributesOf(pugi::xml_node element, int depth = 0);

private:
    std::string _name;
    Archive& _archive;
    std::map<std::string, Layout> _layouts;
    std::map<std::string, Picture> _pictures;
};

}  // namespace engine
