#pragma once

#include "config/levels/LevelConfig.h"
#include "engine/core/JsonFwd.h"

namespace pack {

/// The layout that a level's source describes (see docs/levels.md), with its tiles, mesh, camera and links worked out.
/// Needs a running application. A mistake is thrown as `engine::ReadJson` throws one, behind the path to its member.
LevelConfig BuildLayout(int id, const engine::Json& source, engine::Vec2 fieldOfView);

}  // namespace pack
