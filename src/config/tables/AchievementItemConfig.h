#pragma once

#include <string>

#include "config/GameEnums.h"
#include "config/tables/ConfigService.h"

namespace Pellory {

/// One goal in the chain of an achievement type.
struct AchievementItemConfig : Row<AchievementItemConfig> {
    std::string Icon;
    int NameID = 0;
    int DescribeID = 0;  ///< A format that takes `Value`.
    int HavePlan = 0;    ///< 1 when the progress is shown.
    ::AchievementType AchievementType{};
    int Value = 0;  ///< The target.
    int AwardExp = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementItemConfig, (), (Icon, NameID, DescribeID, HavePlan, AchievementType, Value, AwardExp))

using AchievementItemConfigCategory = Category<AchievementItemConfig>;

}  // namespace Pellory
