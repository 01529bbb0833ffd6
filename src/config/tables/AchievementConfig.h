#pragma once

#include <string>

#include "config/tables/ConfigService.h"

namespace Pellory {

/// An achievement level.
struct AchievementConfig : Row<AchievementConfig> {
    int NextID = 0;  ///< -1 on the last level.
    int NameID = 0;
    std::string Icon;
    std::string TitleColor;  ///< A format that wraps the name.
    int NeedExp = 0;         ///< To open this level's chest.
    int AwardID = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementConfig, (), (NextID, NameID, Icon, TitleColor, NeedExp, AwardID))

using AchievementConfigCategory = Category<AchievementConfig>;

}  // namespace Pellory
