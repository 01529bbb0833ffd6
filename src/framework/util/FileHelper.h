#pragma once

#include <filesystem>
#include <vector>

namespace Pellory {

/// Works on whole folders. Failures throw.
class FileHelper {
    using Path = std::filesystem::path;

public:
    /// A missing folder is created when `isCreat`, and is an error otherwise.
    static void CheckPath(const Path& path, bool isCreat);
    static bool CheckFile(const Path& path) { return std::filesystem::is_regular_file(path); }
    /// Appends the files under `dir`, at any depth and sorted.
    static void GetAllFiles(std::vector<Path>& files, const Path& dir);
    static void CleanDirectory(const Path& dir);
    /// Overwrites what is there. Does nothing without a source, and refuses a target inside it.
    static void CopyDirectory(const Path& srcDir, const Path& tgtDir);
};

}  // namespace Pellory
