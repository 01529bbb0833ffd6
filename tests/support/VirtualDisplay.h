#pragma once

#include <string>

#include <sys/types.h>

#include "engine/render/Image.h"
#include "support/EngineTest.h"

/// An X server of the test's own, which is the display of this process and its children for as long as it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(engine::Vec2i size);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;

    /// What the monitor shows.
    engine::Image Picture() const;
    /// Runs xdotool, as in `Perform("mousemove 10 20 click 1")`.
    void Perform(const std::string& commands) const;
    /// Does what a window manager does when its close button is clicked.
    void CloseFocusedWindow() const;

private:
    engine::Vec2i _size;
    TempFolder _folder;
    pid_t _server = 0;
};
