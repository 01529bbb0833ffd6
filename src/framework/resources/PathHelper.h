#pragma once

#include <filesystem>

#include "engine/core/Application.h"

namespace Pellory {

/// The folders of the archives and of the download cache.
class PathHelper {
public:
    static std::filesystem::path AtreamingAssetsPath() { return engine::App().Host.Device().AssetFolder; }
    static std::filesystem::path cachePath() { return engine::App().Host.Device().DataFolder / "Cache"; }
};

}  // namespace Pellory
