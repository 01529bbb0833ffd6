/*
 * Runs the game in a desktop window in real time. Run paces the loop, and each RunFrame first
 * hands SDL's events to the application, then measures the window, runs a frame and shows it.
 * Mouse events go through Touch, which turns them into one finger on the letterboxed screen; focus
 * and minimise events set two flags that both pause the game and slow the loop. The constructor
 * settles folder, language, seed and clock from the launch options, or from the system where an
 * option is absent.
 */
#include "host/DesktopHost.h"

#include <algorithm>
#include <memory>
#include <random>
#include <thread>

#include <SDL.h>

using namespace engine;
using namespace std::chrono;

namespace host {
namespace {

template <class T>
using Owned = std::unique_ptr<T, decltype(&SDL_free)>;

std::filesystem::path UserDataFolder(const std::string& name) {
    const Owned<char> folder(SDL_GetPrefPath("", name.c_str()), SDL_free);
    if (!folder)
        throw FatalError(fmt::format("There is no folder for the save ({}); name one with --data", SDL_GetError()));
    return folder.get();
}

SystemLanguage UserLanguage() {
    // SDL gives the locales in order of preference as one block, so the first entry is the user's
    // choice and one SDL_free releases them all.
    const Owned<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return SystemLanguage::English;
    return LanguageOfLocale(locale->language, locale->country ? locale->country : "");
}

}  // namespace

DesktopHost::DesktopHost(const LaunchOptions& options, const Settings& settings)
    : _window(settings.Text("app.name"), options.Size),
      _device{.DataFolder = options.DataFolder.empty() ? UserDataFolder(settings.Text("app.name")) : options.DataFolder,
              .AssetFolder = options.AssetFolder,
              .Language = options.Language.value_or(UserLanguage()),
              .MemoryMegabytes = SDL_GetSystemRAM()},
      _seed(options.Seed.value_or(std::random_device()())),
      _framesPerSecond(options.FramesPerSecond) {
    // Kept as an offset, so Now starts at the requested time and then runs on at the normal rate.
    if (options.UnixTime) _clockShift = system_clock::time_point(seconds(*options.UnixTime)) - system_clock::now();
}

int DesktopHost::Run() {
    auto lastStart = steady_clock::now();
    // The time when the next frame should start. At 100 frames a second, a stall of 500 ms leaves
    // it one period, 10 ms, in the past and not some 490, so no burst of frames follows.
    auto due = lastStart;
    while (!App().HasQuit()) {
        const auto start = steady_clock::now();
        RunFrame(duration<float>(start - std::exchange(lastStart, start)).count());
        // One late frame is made up for, so that the rate holds on average; a long stall is not.
        due = std::max(due, steady_clock::now() - 2 * FramePeriod()) + FramePeriod();
        std::this_thread::sleep_until(due);
    }
    return App().ExitCode();
}

nanoseconds DesktopHost::FramePeriod() const {
    constexpr int kBackgroundRate = 10;
    const int rate = App().Screen.TargetFrameRate;
    // Comes before the target rate, so a window in the background runs at 10 frames a second
    // whatever was asked for.
    if (_hasLostFocus || _isMinimised) return nanoseconds(1s) / kBackgroundRate;
    // A zero period means no sleep in Run; the wait for the buffer swap can still hold the loop.
    return rate > 0 ? nanoseconds(1s) / rate : 0ns;
}

void DesktopHost::RunFrame(float seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // After the events and before the frame, so the game and Show work with the same window size.
    _window.Measure();
    if (_framesPerSecond) App().Screen.TargetFrameRate = *_framesPerSecond;
    (App().Screen.NeverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    App().RunFrame(seconds);
    if (!App().HasQuit() && !_isMinimised) _window.Show();
}

void DesktopHost::Handle(const SDL_Event& event) {
    using enum InputEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: App().Quit(); break;  // SIGINT and SIGTERM arrive as this too.
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION: Touch(Move, {event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Touch(event.button.state == SDL_PRESSED ? Down : Up, {event.button.x, event.button.y});
            break;
        case SDL_MOUSEWHEEL:
            App().Post({.Type = Wheel, .Position = _window.ToScreen(_mouse), .Wheel = event.wheel.preciseY});
            break;
        case SDL_TEXTINPUT: App().Post({.Type = Text, .Text = event.text.text}); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) App().Post({.Type = Backspace});
            break;
    }
}

void DesktopHost::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_LOST: _hasLostFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _hasLostFocus = _isMinimised = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: _isMinimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: _isMinimised = false; break;
        default: return;
    }
    const bool isAway = _hasLostFocus || _isMinimised;
    if (isAway && _isTouching) {
        // The game must see the finger lift before it stands still, or its drag would stay open.
        Touch(InputEvent::Kind::Up, _mouse);
        App().RunFrame(0);
    }
    App().SetPaused(PauseReason::Background, isAway);
}

/// A finger comes down only on the screen, is not seen while it is lifted, and never leaves the screen's edges.
void DesktopHost::Touch(InputEvent::Kind kind, Vec2i mouse) {
    _mouse = mouse;
    const Vec2 point = _window.ToScreen(mouse);
    const Vec2 onScreen = glm::clamp(point, Vec2(0), Vec2(ScreenSize() - 1));
    // A press counts only inside the screen; a move or release only after such a press. On a
    // screen 750 wide, a drag to x = 900 is posted at 749, while a press there is ignored.
    if (kind == InputEvent::Kind::Down ? point != onScreen : !_isTouching) return;
    _isTouching = kind != InputEvent::Kind::Up;
    App().Post({.Type = kind, .Position = onScreen});
}

system_clock::time_point DesktopHost::Now() const {
    return system_clock::now() + _clockShift;
}

void DesktopHost::WriteLog(LogLevel level, std::string_view text) {
    if (level == LogLevel::Info && !App().Settings.Flag("log.verbose")) return;
    fmt::print(stderr, "{}\n", text);
}

void DesktopHost::OpenUrl(const std::string& url) {
    // The opener would take a leading dash for an option.
    if (url.starts_with('-') || SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}", url);
}

}  // namespace host
