#pragma once

#include <array>
#include <string>

#include "config/tables/LevelInfoConfig.h"

namespace engine {
class Container;
}

/// What several of the battle's windows say alike.
namespace BattleCaptions {

/// The pictures of the three troops, in the order of `RoleType`.
using Portraits = std::array<const char*, 3>;

/// "Level 12", for the level being played.
std::string LevelTitle();
/// Fills a window's "Loader_Role" and "Text_Tip" with the troop that a level recommends, if it recommends one.
void ShowTroopTip(engine::Container& window, const Pellory::LevelInfoConfig& level, const Portraits& portraits);

}  // namespace BattleCaptions
