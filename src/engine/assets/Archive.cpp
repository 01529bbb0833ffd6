/*
 * Unpacks zip files into memory and turns the files inside them into assets when they are first
 * asked for. Loads go through `LoadObject`, which asks `Assets` for a loader, runs it and caches
 * the result. For an archive with a source path it then drops the file's bytes and notes the name
 * in `_givenUp`, the set that tells `Read` to unpack the file again. Failures leave as a
 * `FatalError` that names the zip file, or the archive and the file in it.
 */
#include "engine/assets/Archive.h"

#include <zip.h>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"

namespace engine {
namespace {

/// Reads one file to its very end, which is where its checksum is tested.
bool Unpack(zip_t* zip, zip_uint64_t index, std::string& bytes) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!file) return false;
    char block[1 << 14];
    zip_int64_t count = 0;
    while ((count = zip_fread(file.get(), block, sizeof block)) > 0) bytes.append(block, count);
    bytes.shrink_to_fit();
    // `zip_fread` gives 0 at the end and a negative count on an error, so a read that broke off
    // midway ends the loop too but counts as a failure.
    return count == 0;
}

}  // namespace

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

FatalError Damaged(const std::filesystem::path& path, int error) {
    return FatalError(
        fmt::format("The archive {} is {}", path.string(), error == ZIP_ER_NOENT ? "missing" : "damaged"));
}

Zip OpenZip(const std::filesystem::path& path) {
    int error = 0;
    Zip zip(zip_open(path.c_str(), ZIP_RDONLY, &error), zip_discard);
    if (!zip) throw Damaged(path, error);
    return zip;
}

ArchiveFiles ReadArchive(const std::filesystem::path& path) {
    const Zip zip = OpenZip(path);
    ArchiveFiles files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        // The name is tested first because a null one must not reach the map, where `files[name]`
        // makes the entry that `Unpack` fills.
        if (!name || !Unpack(zip.get(), index, files[name])) throw Damaged(path, 0);
    }
    return files;
}

std::string ReadArchiveFile(const std::filesystem::path& path, const std::string& file) {
    const Zip zip = OpenZip(path);
    const zip_int64_t index = zip_name_locate(zip.get(), file.c_str(), 0);
    std::string bytes;
    if (index < 0 || !Unpack(zip.get(), index, bytes)) throw Damaged(path, 0);
    return bytes;
}

Archive::Archive(std::string name, ArchiveFiles files, std::filesystem::path source)
    : _name(std::move(name)), _files(std::move(files)), _source(std::move(source)) {}

const std::string& Archive::Read(const std::string& file) const {
    std::string* bytes = _files.Find(file);
    if (!bytes) ThrowDamaged(file, "there is no such file");
    // An empty string may also be a file that really has no bytes, so `_givenUp` decides. The
    // bytes read again stay in `_files`.
    if (bytes->empty() && _givenUp.contains(file)) *bytes = ReadArchiveFile(_source, file);
    return *bytes;
}

std::function<std::string()> Archive::Rereader(const std::string& file) const {
    if (_source.empty()) return [bytes = Read(file)] { return bytes; };
    // Tested now, so that a wrong name fails here and not when the reader is first called.
    if (!_files.Find(file)) ThrowDamaged(file, "there is no such file");
    return [source = _source, file] { return ReadArchiveFile(source, file); };
}

std::string Archive::KeyOf(std::string_view file) {
    return std::string(file.substr(0, file.rfind('.')));
}

std::shared_ptr<Object> Archive::LoadObject(const std::string& file) {
    Assets& assets = Shared<Assets>();
    // "ui:icons/Star.png" opens the archive "ui" and loads "icons/Star.png" there, so that archive
    // caches the asset, not this one.
    if (const std::size_t colon = file.find(':'); colon != std::string::npos) {
        return assets.Open(file.substr(0, colon)).LoadObject(file.substr(colon + 1));
    }
    if (const auto known = _loaded.find(file); known != _loaded.end()) return known->second;

    const Assets::Loader* loader = assets.LoaderOf(file);
    if (!loader) ThrowDamaged(file, "nothing can load this kind of file");
    try {
        std::shared_ptr<Object> asset = (*loader)(*this, file);
        // This empties the very string that `Read` returned by reference, so a loader must copy
        // whatever its asset keeps. When the loader throws, bytes and cache stay as they were and
        // the next call tries again.
        if (!_source.empty()) {
            // The asset is kept, so its bytes are needed no more.
            std::exchange(*_files.Find(file), {});
            _givenUp.insert(file);
        }
        return _loaded[file] = std::move(asset);
    } catch (const FatalError&) {
        // Passed on unchanged, so a failure in a file that the loader itself loads still names
        // that inner file.
        throw;
    } catch (const std::exception& error) {
        ThrowDamaged(file, error.what());
    }
}

std::vector<std::string> Archive::FilesOf(std::string_view key) const {
    std::vector<std::string> found;
    for (const auto& [file, bytes] : _files) {
        if (KeyOf(file) == key && Shared<Assets>().LoaderOf(file)) found.push_back(file);
    }
    return found;
}

void Archive::ThrowDamaged(std::string_view file, std::string_view why) const {
    throw FatalError(fmt::format("Cannot load {} from the archive {}: {}", file, _name, why));
}

}  // namespace engine
