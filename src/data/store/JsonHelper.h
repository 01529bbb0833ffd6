#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Json.h"

class JsonHelper {
public:
    /// The object that the text spells; nothing, with an error, when it spells none.
    static std::optional<engine::Json> TryPrase(std::string_view jsonStr) {
        engine::Json json = engine::TryParseJson(jsonStr);
        if (json.is_object()) return json;
        engine::LogError("The text is not a JSON object");
        return std::nullopt;
    }
};
