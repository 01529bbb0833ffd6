#include "host/DesktopWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/Application.h"
#include "engine/render/Graphics.h"

using namespace engine;

#ifdef __SANITIZE_ADDRESS__
/// Under the leak checker: SDL never shuts its message bus down, which is no fault of the game's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif

namespace host {
namespace {

constexpr Vec2i kPhone{750, 1624};

[[noreturn]] void ThrowNoWindow(std::string_view why) {
    throw FatalError(fmt::format("Cannot open a window: {}", why));
}

/// A graphics driver frees little of what it holds when it is unloaded, and what it leaves is nameless from then on, so
/// the leak checker would hold it against the game. Kept loaded to the end of the run, it stays the driver's own.
void KeepGraphicsDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

bool HasVariable(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
}

Vec2i FittedToMonitor() {
    constexpr float kShareOfMonitor = 0.9f;
    SDL_Rect monitor{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &monitor);
    return Letterbox(kPhone, Vec2(monitor.w, monitor.h) * kShareOfMonitor).Size;
}

SDL_Window* OpenWindow(const std::string& title, Vec2i size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowNoWindow(SDL_GetError());
    return window;
}

}  // namespace

DesktopWindow::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    if (!HasVariable("SDL_VIDEODRIVER")) {
        if (!HasVariable("DISPLAY") && !HasVariable("WAYLAND_DISPLAY")) ThrowNoWindow("there is no display");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, HasVariable("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowNoWindow(fmt::format("there is no display ({})", SDL_GetError()));
}

DesktopWindow::Video::~Video() {
    SDL_Quit();
}

DesktopWindow::DesktopWindow(const std::string& title, std::optional<Vec2i> size)
    : _shape(size.value_or(kPhone)),
      _window(OpenWindow(title, size ? *size : FittedToMonitor()), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) ThrowNoWindow(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    KeepGraphicsDriversLoaded();
    ReturnLargeBlocksWhenFreed();
    SDL_GL_SetSwapInterval(1);
    Measure();
}

void DesktopWindow::Measure() {
    SDL_GetWindowSize(_window.get(), &_points.x, &_points.y);
    SDL_GL_GetDrawableSize(_window.get(), &_pixels.x, &_pixels.y);
    _screen = Letterbox(_shape, _pixels);
}

Vec2 DesktopWindow::ToScreen(Vec2i mouse) const {
    return Vec2(mouse * _pixels) / Vec2(_points) - Vec2(_screen.Corner);
}

void DesktopWindow::Show() const {
    Shared<Graphics>().Present({_screen.Corner.x, _pixels.y - _screen.Corner.y - _screen.Size.y}, _screen.Size);
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace host
