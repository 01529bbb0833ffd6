#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Headers include this file; sources that work with JSON include "engine/core/Json.h".
using Json = nlohmann::ordered_json;

}  // namespace engine
