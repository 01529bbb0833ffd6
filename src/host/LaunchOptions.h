#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/HeadlessHost.h"

namespace CLI {
class App;
}

namespace host {

/// The command line that the game and its tools share. A host fills in what was not given.
struct LaunchOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetFolder;  ///< "assets" beside the program unless given.
    std::optional<engine::Vec2i> Size;
    std::optional<engine::SystemLanguage> Language;
    std::optional<std::uint64_t> Seed;
    std::optional<std::int64_t> UnixTime;
    std::optional<int> FramesPerSecond;
    bool Render = false;
    std::string Scene;  ///< Empty for the game's own start scene.
    std::vector<std::string> Assignments;

    /// The shipped defaults with every `--set` applied.
    engine::Settings LoadSettings() const;
    HeadlessOptions ForHeadlessHost() const;
};

/// What a `main` is made of.
struct Program {
    std::string Description;
    std::function<int(const LaunchOptions&)> Run;
    std::function<void(CLI::App&)> AddOptions;  ///< For those that only this program has.
};

/// Reads the command line and runs the program. Whatever it throws becomes one line and a non-zero exit code.
int Launch(int argc, const char* const* argv, const Program& program);

}  // namespace host
