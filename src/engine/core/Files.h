#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The whole file; throws, naming it, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Writes beside `path`, flushes to disk and renames over it, so that a kill or a full disk at any moment leaves either
/// the old file or the new one, whole. Creates missing folders. Throws, naming the file, on failure.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
