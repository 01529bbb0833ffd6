#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Hands a line to the running application's host, or to standard error when none runs.
void Log(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Throws a `std::runtime_error` with a formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// A failure that the application cannot live with, such as a missing archive: it ends the run with a non-zero exit.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs the exception being handled as an error; a `FatalError` also ends the application.
void ReportCurrentException();

/// Calls out to game code: whatever it throws is reported and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace engine
