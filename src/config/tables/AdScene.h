#pragma once

#include <string>

#include "config/tables/ConfigService.h"

namespace Pellory {

/// A place in the game that shows adverts.
struct AdScene : Row<AdScene> {
    std::string Name;
    int GroupType = 0;  ///< Of the `AdGroup` rows that serve it.
    std::string GDTID;
};
BOOST_DESCRIBE_STRUCT(AdScene, (), (Name, GroupType, GDTID))

using AdSceneCategory = Category<AdScene>;

}  // namespace Pellory
