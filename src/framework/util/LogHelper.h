#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Log.h"

namespace Pellory {

/// Writes texts to the engine's log as they stand.
class LogHelper {
public:
    static void Log(std::string_view msg) { engine::Log(engine::LogLevel::Info, msg); }
    static void LogWarning(std::string_view warn) { engine::Log(engine::LogLevel::Warning, warn); }
    static void LogError(std::string_view e) { engine::Log(engine::LogLevel::Error, e); }
    static void LogError(const std::exception& e) { LogError(e.what()); }

    /// Traces that a shipped game drops.
    static void LogEditor(std::string_view /*msg*/) {}
    static void SDKLog(std::string_view /*mesg*/) {}
};

}  // namespace Pellory
