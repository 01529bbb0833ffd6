#pragma once

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/java/JavaBridge.h"

/// Keeps the calls that go to Java.
struct JavaLog {
    void Listen() {
        Calls.clear();
        engine::Shared<engine::JavaBridge>().Calling.Add(
            [this](const engine::JavaCall& call) { Calls.push_back(call); });
    }

    /// The calls since the last time, as "method(a, b)"; only those whose method starts so.
    std::vector<std::string> Take(std::string_view prefix = "") {
        std::vector<std::string> taken;
        for (const engine::JavaCall& call : std::exchange(Calls, {})) {
            if (!call.Method.starts_with(prefix)) continue;
            const engine::Json described = call.Describe();
            std::vector<std::string> texts;
            for (const engine::Json& argument : described["args"])
                texts.push_back(argument.is_string() ? argument.get<std::string>() : argument.dump());
            taken.push_back(fmt::format("{}({})", call.Method, fmt::join(texts, ", ")));
        }
        return taken;
    }

    std::vector<engine::JavaCall> Calls;
};
