/*
 * Starts Xvfb as a child process and points this process at it through DISPLAY. The constructor
 * waits until the server reports its number, so windows can be opened as soon as it returns.
 * Pictures come from the server's framebuffer file, and input goes in through xdotool or Xlib.
 */
#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>

#include <X11/Xlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"

using namespace engine;

VirtualDisplay::VirtualDisplay(Vec2i size) : _size(size) {
    int ends[2];
    if (pipe(ends) != 0) Fail("Cannot make a pipe");
    const std::string answerTo = std::to_string(ends[1]);
    const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
    _server = fork();
    if (_server == 0) {
        // Ends the server even when the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", answerTo.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
               _folder.Path.c_str(), "-nocursor", "-noreset", "-nolisten", "tcp", nullptr);
        // Reached only if Xvfb could not be started. It leaves without running the exit handlers
        // copied from the parent.
        _exit(EXIT_FAILURE);
    }
    // With this copy open, the read below would never see the end of the pipe if the server died.
    close(ends[1]);
    std::string name = ":";
    // Xvfb writes its number and a newline, so "99\n" gives ":99".
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (name == ":") Fail("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(_server, SIGTERM);
    // Reaps the child, and keeps its folder in place until it has gone.
    waitpid(_server, nullptr, 0);
}

/// The server keeps its screen in a file that ends with the pixels: blue, green, red and a spare byte.
Image VirtualDisplay::Picture() const {
    const std::string file = ReadFile(_folder.Path / "Xvfb_screen0");
    Image picture(_size);
    // Counted from the end, so the length of the header does not matter: 640 by 480 takes the last
    // 1,228,800 bytes.
    const char* bytes = file.data() + file.size() - 4 * picture.Pixels.size();
    for (Image::Pixel& pixel : picture.Pixels) {
        pixel = {bytes[2], bytes[1], bytes[0], 255};
        bytes += 4;
    }
    return picture;
}

void VirtualDisplay::Perform(const std::string& commands) const {
    if (std::system(("xdotool " + commands).c_str()) != 0) Fail("xdotool {} failed", commands);
}

void VirtualDisplay::CloseFocusedWindow() const {
    Display* display = XOpenDisplay(nullptr);
    if (!display) Fail("Cannot reach the display");
    XEvent request{
        .xclient = {.type = ClientMessage, .message_type = XInternAtom(display, "WM_PROTOCOLS", False), .format = 32}};
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    int revertTo = 0;
    XGetInputFocus(display, &request.xclient.window, &revertTo);
    XSendEvent(display, request.xclient.window, False, NoEventMask, &request);
    // Closing the connection also flushes it, which is what sends the event.
    XCloseDisplay(display);
}
