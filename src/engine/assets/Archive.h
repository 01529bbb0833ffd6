#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Object.h"

namespace engine {

/// The files of an archive, by their names inside it, such as "Tower.object" and "meshes/Tower.glb".
using ArchiveFiles = OrderedMap<std::string, std::string>;

/// Unpacks a zip file. Throws a `FatalError` that names it when it is missing or damaged. Safe on any thread.
ArchiveFiles ReadArchive(const std::filesystem::path& path);

/// Unpacks one file of a zip file; throws a `FatalError` when it is missing or damaged.
std::string ReadArchiveFile(const std::filesystem::path& path, const std::string& file);

/// An open archive. It turns a file into an asset on first demand, through the loader of the file's extension
/// (see `Assets`), and keeps that asset. An archive that came from a zip file gives up the bytes of a file once its
/// asset is made, and unpacks them again should they be read after that.
class Archive {
public:
    Archive(std::string name, ArchiveFiles files, std::filesystem::path source = {});

    const std::string& Name() const { return _name; }
    std::vector<std::string> Files() const { return _files.Keys(); }
    bool Has(const std::string& file) const { return _files.contains(file); }
    /// The file's bytes; throws a `FatalError` when there is no such file.
    const std::string& Read(const std::string& file) const;
    /// Reads the file once more whenever called, even after the archive is gone: it unpacks the file afresh from the
    /// zip file, and holds a copy of it only for an archive that came from none.
    std::function<std::string()> Rereader(const std::string& file) const;

    /// The asset of a file of this archive, or of another one when named "archive:file".
    /// Throws a `FatalError` that names archive and file when it is missing, damaged or of another class.
    template <class T = Object>
    std::shared_ptr<T> Load(const std::string& file) {
        if (auto asset = std::dynamic_pointer_cast<T>(LoadObject(file))) return asset;
        ThrowDamaged(file, "it is not the kind of asset that was asked for");
    }

    /// The asset of the file that is `key` plus an extension with a loader; null when there is none of class `T`.
    template <class T = Object>
    std::shared_ptr<T> Find(std::string_view key) {
        for (const std::string& file : FilesOf(key)) {
            if (auto asset = std::dynamic_pointer_cast<T>(LoadObject(file))) return asset;
        }
        return nullptr;
    }

    /// A file's name without its extension.
    static std::string KeyOf(std::string_view file);

private:
    std::shared_ptr<Object> LoadObject(const std::string& file);
    std::vector<std::string> FilesOf(std::string_view key) const;
    [[noreturn]] void ThrowDamaged(std::string_view file, std::string_view why) const;

    std::string _name;
    mutable ArchiveFiles _files;
    std::filesystem::path _source;
    std::set<std::string> _givenUp;
    std::map<std::string, std::shared_ptr<Object>> _loaded;
};

}  // namespace engine
