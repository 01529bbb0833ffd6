/*
 * Runs the game on a headless host and answers commands from standard input until the input ends
 * or the game quits.
 */
#include <iostream>

#include "host/LaunchOptions.h"
#include "host/TempFolder.h"
#include "playtest/Commands.h"

namespace {

int Serve(const host::LaunchOptions& options) {
    // Declared first so that it is destroyed last, after the host and the application that may use
    // the folder.
    const host::TempFolder scratch;
    host::HeadlessHost host(options.ForHeadlessHost());
    // A run without --data starts as a new player and leaves nothing behind.
    if (options.DataFolder.empty()) host.Options.Device.DataFolder = scratch.Path;
    engine::Application application(host, options.LoadSettings());
    playtest::Driver driver(host);
    driver.Launch(options.Scene);
    for (std::string line; !application.HasQuit() && std::getline(std::cin, line);) {
        // Blank lines and # lines get no answer; endl flushes, so a waiting reader gets each
        // answer at once.
        if (!line.empty() && !line.starts_with('#')) std::cout << playtest::Execute(driver, line) << std::endl;
    }
    application.Quit();
    return application.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    return host::Launch(argc, argv,
                        {"Plays Marchline without a window: one command a line, one JSON answer each.", Serve});
}
