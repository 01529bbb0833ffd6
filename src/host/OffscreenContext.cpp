/*
 * Opens EGL's surfaceless Mesa platform and makes an OpenGL ES 3 context current without a
 * surface, so whatever draws has to bring its own framebuffer object.
 */
#include "host/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/Log.h"
#include "host/Desktop.h"

namespace host {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    }
    // A failed initialise or API bind leaves `_context` null, so this one test catches those as
    // well as a failed creation.
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
        throw engine::FatalError(
            fmt::format("Cannot draw offscreen with OpenGL ES 3 (EGL error {:#x})", eglGetError()));
    }
    ReturnLargeBlocksWhenFreed();
}

// The display is the whole process's, so it stays open for the next context.
OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

}  // namespace host
