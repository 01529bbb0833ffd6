#pragma once

#include <string>
#include <vector>

#include "config/tables/ConfigService.h"

namespace Pellory {

/// A skin for one slot.
struct SkinConfig : Row<SkinConfig> {
    int NameID = 0;
    int SkinType = 0;  ///< A `::SkinType`.
    std::string ModelID;
    int GetWeight = 0;  ///< In the random draw for a computer side.
    std::string Icon;
    std::string ABName;        ///< The archive of its model.
    std::vector<int> Enhance;  ///< A `RoleType`, and the levels that owning the skin adds to it.
};
BOOST_DESCRIBE_STRUCT(SkinConfig, (), (NameID, SkinType, ModelID, GetWeight, Icon, ABName, Enhance))

using SkinConfigCategory = Category<SkinConfig>;

}  // namespace Pellory
