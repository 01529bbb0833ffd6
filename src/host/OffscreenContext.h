#pragma once

namespace host {

/// An OpenGL ES 3 context that needs no display, current on this thread for as long as it lives.
class OffscreenContext {
public:
    /// Throws a `FatalError` when the machine has no driver for it.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;

private:
    void* _display;
    void* _context = nullptr;
};

}  // namespace host
