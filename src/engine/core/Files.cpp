/*
 * Reads whole files into memory, and replaces them by way of a temporary sibling. A replacement
 * keeps to one order: the bytes are written and synced under another name, renamed over the
 * target, and last the folder is synced.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // `fwrite` returns 0 for a size of 0, so empty content skips it. `fflush` hands the C buffer
    // to the kernel before `fsync`, which could not see those bytes otherwise.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// Makes a rename outlast a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    if (DIR* handle = opendir(folder.c_str())) {
        fsync(dirfd(handle));
        closedir(handle);
    }
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    std::string bytes;
    char block[1 << 14];
    // End of file shows only once a read runs into it: a file of exactly 16384 bytes takes a
    // second read, which appends nothing.
    while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
        bytes.append(block, std::fread(block, 1, sizeof block, file.get()));
    }
    if (!file || std::ferror(file.get())) Fail("Cannot read {}: {}", path.string(), std::strerror(errno));
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    // Made absolute because a bare file name has an empty parent path.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    const std::filesystem::path fresh = path.string() + ".new";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!WriteToDisk(fresh, bytes) || std::rename(fresh.c_str(), path.c_str()) != 0) {
        // Copied first, since `unlink` may overwrite `errno`.
        const std::string reason = std::strerror(errno);
        unlink(fresh.c_str());
        Fail("Cannot write {}: {}", path.string(), reason);
    }
    SyncFolder(folder);
}

}  // namespace engine
