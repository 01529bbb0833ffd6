#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "host/OffscreenContext.h"

namespace host {

/// The folder "assets" beside the running program, where the build puts the archives.
std::filesystem::path AssetsBesideProgram();

struct HeadlessOptions {
    engine::DeviceInfo Device;
    engine::Vec2i Size{750, 1624};
    std::uint64_t Seed = 1;
    std::int64_t UnixTime = 1'800'000'000;  ///< What the virtual clock shows at first.
    int FramesPerSecond = 60;
    bool Render = false;  ///< Draws offscreen.
    bool EchoLog = true;  ///< Writes the log to standard error as well as keeping it.
};

/// A host without a window, on a virtual clock: frames run as fast as they can and always take the same time.
/// It keeps what the application said and did, for tests and the playtest driver to look at.
class HeadlessHost : public engine::Host {
public:
    struct LogLine {
        engine::LogLevel Level;
        std::string Text;
    };

    explicit HeadlessHost(HeadlessOptions options);

    /// Runs frames of the current application, stopping early when it quits. Only the last one is drawn.
    void Step(int frames = 1);
    /// Runs the frames that make up so many seconds.
    void Run(double seconds);
    /// Moves the calendar clock without running a frame.
    void SkipTime(std::chrono::seconds time) { _now += time; }

    /// Draws the screen as it is now and writes it as a PNG file. Throws unless `Options.Render` is on.
    void SaveScreenshot(const std::filesystem::path& file) const;

    std::vector<std::string> Logged(engine::LogLevel level) const;

    const engine::DeviceInfo& Device() const override { return Options.Device; }
    std::chrono::system_clock::time_point Now() const override { return _now; }
    std::uint64_t Seed() const override { return Options.Seed; }
    engine::Vec2i ScreenSize() const override { return Options.Size; }
    bool CanDraw() const override;
    bool IsRealTime() const override { return false; }
    bool IsNetworkReachable() const override { return IsOnline; }
    void WriteLog(engine::LogLevel level, std::string_view text) override;
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void Vibrate() override { ++Vibrations; }

    HeadlessOptions Options;
    bool IsOnline = true;
    std::vector<LogLine> Log;
    std::vector<std::string> OpenedUrls;
    int Vibrations = 0;

private:
    std::chrono::system_clock::time_point _now;
    mutable std::optional<OffscreenContext> _context;
};

}  // namespace host
