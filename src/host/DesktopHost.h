#pragma once

#include <chrono>
#include <optional>

#include "host/DesktopWindow.h"
#include "host/LaunchOptions.h"

union SDL_Event;

namespace host {

/// The host of a player's desktop: a window for the phone's screen, the mouse for a finger, and real time.
class DesktopHost : public engine::Host {
public:
    DesktopHost(const LaunchOptions& options, const engine::Settings& settings);

    /// Runs the current application until it quits, and answers its exit code.
    int Run();
    /// Hands the window's events over, runs a frame and shows it.
    void RunFrame(float seconds);

    const engine::DeviceInfo& Device() const override { return _device; }
    std::chrono::system_clock::time_point Now() const override;
    std::uint64_t Seed() const override { return _seed; }
    engine::Vec2i ScreenSize() const override { return _window.Screen().Size; }
    bool CanDraw() const override { return true; }
    bool IsRealTime() const override { return true; }
    /// Whether a request gets through is for the request to find out.
    bool IsNetworkReachable() const override { return true; }
    void WriteLog(engine::LogLevel level, std::string_view text) override;
    void OpenUrl(const std::string& url) override;
    /// A desktop has nothing to shake.
    void Vibrate() override {}

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void Touch(engine::InputEvent::Kind kind, engine::Vec2i mouse);
    std::chrono::nanoseconds FramePeriod() const;

    DesktopWindow _window;
    engine::DeviceInfo _device;
    std::uint64_t _seed;
    std::chrono::system_clock::duration _clockShift{};
    std::optional<int> _framesPerSecond;
    engine::Vec2i _mouse{};
    bool _isTouching = false;
    bool _hasLostFocus = false;
    bool _isMinimised = false;
};

}  // namespace host
