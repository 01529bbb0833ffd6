#include "engine/core/Log.h"

#include "engine/core/Application.h"

namespace engine {

void Log(LogLevel level, std::string_view text) {
    if (Application::Exists()) {
        App().Host.WriteLog(level, text);
    } else {
        fmt::print(stderr, "{}\n", text);
    }
}

void ReportCurrentException() {
    try {
        throw;
    } catch (const FatalError& error) {
        // Whatever else fails on the way out only follows from the first failure.
        if (App().ExitCode() == 0) Log(LogLevel::Error, error.what());
        App().Quit(EXIT_FAILURE);
    } catch (const std::exception& error) {
        if (!Application::Exists() || App().ExitCode() == 0) Log(LogLevel::Error, error.what());
    }
}

}  // namespace engine
