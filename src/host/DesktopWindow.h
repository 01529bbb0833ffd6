#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/Desktop.h"

struct SDL_Window;

namespace host {

/// A resizable window with a current OpenGL ES 3 context, in which a phone's screen is letterboxed.
class DesktopWindow {
public:
    /// Without a size it has a tall phone's shape and fits the monitor. Throws a `FatalError` when there is no display.
    DesktopWindow(const std::string& title, std::optional<engine::Vec2i> size);

    /// Where the screen lay at the last `Measure`.
    const Area& Screen() const { return _screen; }
    void Measure();
    /// The screen pixel under a mouse position, which may lie outside the screen.
    engine::Vec2 ToScreen(engine::Vec2i mouse) const;
    /// Shows the picture that was drawn last.
    void Show() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    Video _video;
    engine::Vec2i _shape;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    engine::Vec2i _pixels{1};
    engine::Vec2i _points{1};
    Area _screen;
};

}  // namespace host
