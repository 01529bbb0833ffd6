#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Archive.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// An archive that is being unpacked in the background.
class ArchiveRequest {
public:
    ArchiveRequest(std::string name, const std::filesystem::path& path);

    bool IsDone() const;
    /// Opens the archive, waiting for it if need be; throws as `Assets::Open` does.
    Archive& Take();

private:
    std::string _name;
    std::filesystem::path _path;
    std::future<ArchiveFiles> _files;
};

/// The archives of the asset folder, and what the application knows about turning their files into objects.
/// Each part of the engine registers its own loaders and components in Assets.cpp; the game adds its own at start-up.
class Assets {
public:
    using Loader = std::function<std::shared_ptr<Object>(Archive& archive, const std::string& file)>;

    Assets();

    /// The archive of that file name, opened on first use. Throws a `FatalError` when it is missing or damaged.
    Archive& Open(const std::string& name);
    ArchiveRequest OpenAsync(const std::string& name) const;
    /// Opens an archive from memory under a name, in place of the file: how tests bring their own content. With a
    /// `source`, the files came from that zip file and may be read from it again.
    Archive& Mount(const std::string& name, ArchiveFiles files, std::filesystem::path source = {});
    bool IsOpen(const std::string& name) const { return _open.contains(name); }
    /// Forgets the archive. Its assets live on for as long as somebody holds them.
    void Close(const std::string& name) { _open.erase(name); }
    /// The built-in resources: the archive "resources", where keys are paths such as "Sprite/logo".
    Archive& Resources() { return Open("resources"); }

    /// Says how files that end in `extension` (".wav") become assets.
    void AddLoader(std::string extension, Loader loader);
    /// The loader for that file's extension, or null.
    const Loader* LoaderOf(const std::string& file) const;

    /// Lets templates name a class of components.
    template <class T>
    void AddComponentType(std::string name) {
        _componentTypes[std::move(name)] = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
    }

private:
    /// Builds the sleeping object that a ".object" file describes; docs/engine.md gives the format.
    GameObject& BuildTemplate(const Json& description, Archive& archive, GameObject& parent) const;

    std::map<std::string, std::unique_ptr<Archive>> _open;
    std::map<std::string, Loader> _loaders;
    std::map<std::string, Component& (*)(GameObject&)> _componentTypes;
};

}  // namespace engine
