/*
 * Checks, lists, empties and copies whole folder trees. Listing and emptying go through CheckPath
 * first, while CopyDirectory makes its own checks.
 */
#include "framework/util/FileHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/text/Parse.h"

namespace Pellory {

namespace fs = std::filesystem;

void FileHelper::CheckPath(const Path& path, bool isCreat) {
    if (fs::is_directory(path)) return;
    if (!isCreat) engine::Fail("没有此路径:{}", path.string());
    fs::create_directories(path);
}

void FileHelper::GetAllFiles(std::vector<Path>& files, const Path& dir) {
    CheckPath(dir, false);
    const auto before = std::ssize(files);
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) files.push_back(entry);
    }
    // Sorts only what this call added, as directory iteration has no set order. Entries the caller
    // already had stay in front, untouched.
    std::sort(files.begin() + before, files.end());
}

void FileHelper::CleanDirectory(const Path& dir) {
    // Creating a missing folder first means the caller ends up with an empty one either way.
    CheckPath(dir, true);
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry);
}

void FileHelper::CopyDirectory(const Path& srcDir, const Path& tgtDir) {
    // The closing separator keeps "save2" from counting as inside "save".
    const auto fullPath = [](const Path& dir) { return ToLower(fs::weakly_canonical(fs::absolute(dir)) / ""); };
    // Equal paths match too, so a folder cannot be copied onto itself. Lower case makes "Save" and
    // "save" count as one folder. This runs before the source is looked for, so a bad pair fails
    // even without a source.
    if (fullPath(tgtDir).starts_with(fullPath(srcDir))) engine::Fail("父目录不能拷贝到子目录！");
    if (!fs::is_directory(srcDir)) return;
    fs::create_directories(tgtDir);
    fs::copy(srcDir, tgtDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace Pellory
