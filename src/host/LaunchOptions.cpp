/*
 * Turns the command line into LaunchOptions and runs a program with them. Launch sets up the
 * allocator, fills in the default asset folder, parses the shared options and the program's own,
 * and calls the program. LoadSettings and ForHeadlessHost turn the options into settings and a
 * headless host's configuration. Errors of parsing and exceptions from the program both end in
 * Launch, which makes an exit code of them.
 */
#include "host/LaunchOptions.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>
#include <malloc.h>

using namespace engine;

namespace host {
namespace {

Vec2i ParseSize(const std::string& text) {
    constexpr int kSmallest = 16;
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    Vec2i size{};
    char separator = 0;
    stream >> size.x >> separator >> size.y;
    // Reaching the end shows that the whole text was used, so "750x1624px" fails; "750x" fails
    // because the height stays 0, below the smallest.
    if (!stream.eof() || separator != 'x' || size != glm::clamp(size, kSmallest, kLargest)) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest));
    }
    return size;
}

SystemLanguage ParseLanguage(const std::string& name) {
    if (const auto language = ParseEnum<SystemLanguage>(name)) return *language;
    throw CLI::ValidationError("--language", fmt::format("there is no language \"{}\"", name));
}

/// "a, b or c".
std::string Listed(const std::vector<std::string>& words) {
    std::string listed = words.front();
    for (std::size_t i = 1; i < words.size(); ++i) listed += (i + 1 == words.size() ? " or " : ", ") + words[i];
    return listed;
}

void AddSharedOptions(CLI::App& line, LaunchOptions& options) {
    // As nanoseconds this is 9.0e18, which still fits a signed 64-bit count (about 9.22e18), the
    // one that libstdc++'s system_clock uses.
    constexpr std::int64_t kLatestTime = 9'000'000'000;
    line.add_option("--data", options.DataFolder, "The folder that keeps the save")->type_name("DIR");
    line.add_option("--assets", options.AssetFolder, "The folder of the archives")->type_name("DIR");
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.Size = ParseSize(text); }, "The screen in pixels")
        ->type_name("WxH");
    line.add_option_function<std::string>(
        "--language", [&](const std::string& name) { options.Language = ParseLanguage(name); },
        "English, German, French, Japanese, Korean, ChineseSimplified or ChineseTraditional");
    line.add_option("--seed", options.Seed, "The seed of all chance");
    line.add_option("--time", options.UnixTime, "What the clock shows at first, in seconds since 1970")
        ->check(CLI::Range(std::int64_t{0}, kLatestTime));
    line.add_option("--fps", options.FramesPerSecond, "Frames a second")->check(CLI::Range(1, 1000));
    line.add_flag("--render", options.Render, "Draw even without a window");
    line.add_option("--scene", options.Scene, "The scene to start in");
    // One value for each --set; without this the option, being a list, would take the words after
    // it as well.
    line.add_option("--set", options.Assignments, "Change a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
}

/// The software renderer takes and frees megabytes in every frame. Handing them back to the system each time makes a
/// crowded frame a third longer.
void KeepFreedMemory() {
    // Blocks under 16 MB come from the heap, whose free top goes back to the system only above 128
    // MB. A DesktopWindow made later lowers the block limit again through
    // ReturnLargeBlocksWhenFreed.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
}

}  // namespace

Settings LaunchOptions::LoadSettings() const {
    Settings settings;
    settings.Load(AssetFolder / "settings.json");
    for (const std::string& assignment : Assignments) {
        // A mistyped name would change nothing without a word.
        const std::string name = assignment.substr(0, assignment.find('='));
        // An argument without an equals sign skips this check: substr then yields the whole text,
        // and name equals assignment.
        if (name != assignment && !settings.Has(name)) {
            throw CLI::ValidationError("--set", fmt::format("there is no setting \"{}\"", name));
        }
        settings.Assign(assignment);
        const std::vector<std::string> choices = settings.Choices(name);
        if (!choices.empty() && std::ranges::find(choices, settings.Text(name)) == choices.end()) {
            throw CLI::ValidationError("--set", fmt::format("the setting \"{}\" takes {}, not \"{}\"", name,
                                                            Listed(choices), settings.Text(name)));
        }
    }
    return settings;
}

HeadlessOptions LaunchOptions::ForHeadlessHost() const {
    // The fallbacks come from a default HeadlessOptions, so the usual values are written in one
    // place.
    const HeadlessOptions usual;
    return {.Device = {DataFolder, AssetFolder, Language.value_or(usual.Device.Language)},
            .Size = Size.value_or(usual.Size),
            .Seed = Seed.value_or(usual.Seed),
            .UnixTime = UnixTime.value_or(usual.UnixTime),
            .FramesPerSecond = FramesPerSecond.value_or(usual.FramesPerSecond),
            .Render = Render};
}

int Launch(int argc, const char* const* argv, const Program& program) {
    KeepFreedMemory();
    CLI::App line(program.Description);
    LaunchOptions options;
    try {
        options.AssetFolder = AssetsBesideProgram();
        AddSharedOptions(line, options);
        if (program.AddOptions) program.AddOptions(line);
        line.parse(argc, argv);
        return program.Run(options);
    } catch (const CLI::ParseError& error) {
        // ParseError is a std::exception too, so it has to be caught first. It covers the
        // ValidationError of LoadSettings when the program calls that from Run, and for --help the
        // exit code is 0.
        return line.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace host
