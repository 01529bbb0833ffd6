/*
 * Turns addresses into pictures and built components. Create and FindPicture both go through
 * Resolve, which splits the address and opens the package it names; the package then looks up the
 * name. Opened packages stay in _open, so each archive is opened once per package name.
 */
#include "engine/widgets/Packages.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/widgets/layout/Builder.h"
#include "engine/widgets/layout/Package.h"

namespace engine {

Packages::Packages() = default;
Packages::~Packages() = default;

std::string Packages::ArchiveOf(std::string package) {
    for (char& letter : package) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return "ui_" + package;
}

void Packages::Add(const std::string& name) {
    Open(name);
    // Noted only after Open has returned, so a package that fails to open does not count as added.
    _added.insert(name);
}

Package& Packages::Open(const std::string& name) {
    if (!_open.contains(name))
        _open.emplace(name, std::make_unique<Package>(name, Shared<Assets>().Open(ArchiveOf(name))));
    return *_open[name];
}

std::pair<Package*, std::string> Packages::Resolve(std::string_view address) {
    if (!address.starts_with(Package::kScheme)) return {};
    address.remove_prefix(Package::kScheme.size());
    if (const std::size_t slash = address.find('/'); slash != address.npos) {
        return {&Open(std::string(address.substr(0, slash))), std::string(address.substr(slash + 1))};
    }
    // Without a slash the rest is an id, which is looked for only in packages that are already
    // open; no package is opened for it.
    for (const auto& [name, package] : _open) {
        if (const Layout* layout = package->FindLayoutById(address)) return {package.get(), layout->Name};
    }
    return {};
}

const Picture* Packages::FindPicture(std::string_view address) {
    const auto [package, name] = Resolve(address);
    return package ? package->FindPicture(name) : nullptr;
}

Container& Packages::Create(std::string_view address) {
    const auto [package, name] = Resolve(address);
    // An address that does not resolve and a name that its package lacks end in the same failure.
    const Layout* layout = package ? package->FindLayout(name) : nullptr;
    if (!layout) Fail("There is no component \"{}\"", address);
    return Builder(*layout).Build();
}

Container& Packages::Create(const std::string& package, const std::string& component) {
    return Create(Open(package).AddressOf(component));
}

}  // namespace engine
