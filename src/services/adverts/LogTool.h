#pragma once

#include "engine/core/Log.h"

namespace engine {
class Object;
}

namespace PelloryAd {

/// The advert layer's way to the log, which has no use for a context object.
class LogTool {
public:
    using Context = const engine::Object*;

    static void LogDebug(std::string_view message) { Log(message); }
    static void Log(std::string_view message, Context = nullptr) { engine::Log(engine::LogLevel::Info, message); }
    static void Warn(std::string_view message, Context = nullptr) { engine::Log(engine::LogLevel::Warning, message); }
    static void Error(std::string_view message, Context = nullptr) { engine::Log(engine::LogLevel::Error, message); }

    static const char* Spell(bool value) { return value ? "True" : "False"; }
};

}  // namespace PelloryAd
