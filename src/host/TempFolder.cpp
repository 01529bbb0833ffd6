/*
 * Lets `mkdtemp` create a uniquely named folder, and removes it through the overload that reports
 * errors instead of throwing.
 */
#include "host/TempFolder.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace host {

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "marchline-XXXXXX";
    // `mkdtemp` writes the final name over the X's in place, so `pattern` is the real path only
    // afterwards.
    if (!mkdtemp(pattern.data())) engine::Fail("Cannot make {}", pattern);
    Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
}

}  // namespace host
