/*
 * Passes a title and Play to the launcher. Play builds the application on the host, so the
 * application, declared later, is destroyed first, while its host still exists.
 */
#include "game/Wiring.h"
#include "host/DesktopHost.h"
#include "host/sandbox/SandboxPublisher.h"

namespace {

int Play(const host::LaunchOptions& options) {
    const engine::Settings settings = options.LoadSettings();
    host::DesktopHost desktop(options, settings);
    engine::Application application(desktop, settings);
    engine::Shared<host::SandboxPublisher>();
    StartGame(options.Scene);
    return desktop.Run();
}

}  // namespace

int main(int argc, char** argv) {
    return host::Launch(argc, argv, {"Marchline: link your towers, march, and take the map.", Play});
}
