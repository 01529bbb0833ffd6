#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/widgets/Container.h"

namespace engine {

class Package;
struct Picture;

/// The packages of components and pictures: `Shared<Packages>()`. Package "Main" is the archive "ui_main".
/// An address is "ui://Package/Name", which opens its package when needed, or "ui://" and the `id` of a component
/// of an open package.
class Packages {
public:
    Packages();
    ~Packages();

    void Add(const std::string& name);
    /// Whether `Add` was called for it.
    bool IsAdded(const std::string& name) const { return _added.contains(name); }

    /// Builds a component; throws when there is none of that address.
    Container& Create(std::string_view address);
    Container& Create(const std::string& package, const std::string& component);

    /// Has the component of that address built as a `T`, which derives from the class that its layout asks for.
    template <class T>
    void SetExtension(std::string address) {
        _extensions[std::move(address)] = []() -> Container& { return Widget::Create<T>(); };
    }

    /// Null when there is none.
    const Picture* FindPicture(std::string_view address);
    Package& Open(const std::string& name);

    static std::string ArchiveOf(std::string package);

    /// When set, a text with a `textId` is filled from here as soon as it is built.
    std::function<std::string(int id)> TextOf;

private:
    friend class Builder;

    /// The package, or null, and the name in it.
    std::pair<Package*, std::string> Resolve(std::string_view address);

    std::map<std::string, std::unique_ptr<Package>> _open;
    std::set<std::string> _added;
    std::map<std::string, Container& (*)()> _extensions;
};

}  // namespace engine
