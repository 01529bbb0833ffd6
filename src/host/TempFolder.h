#pragma once

#include <filesystem>

namespace host {

/// A fresh folder that is removed again with all that it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    std::filesystem::path Path;
};

}  // namespace host
