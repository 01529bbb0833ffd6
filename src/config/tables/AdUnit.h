#pragma once

#include <string>

#include "config/tables/ConfigService.h"

namespace Pellory {

/// An advert placement of one network.
struct AdUnit : Row<AdUnit> {
    std::string Note;
    std::string Name;
    int Price = 0;
    int Platform = 0;  ///< An `AdPlatform`.
    int Type = 0;      ///< An `AdType`.
    int LoadCount = 0;
    int LimitMinutes = 0;
    std::string AppId;
    std::string PlacementId;
    int NoFillWait = 0;
};
BOOST_DESCRIBE_STRUCT(AdUnit, (),
                      (Note, Name, Price, Platform, Type, LoadCount, LimitMinutes, AppId, PlacementId, NoFillWait))

using AdUnitCategory = Category<AdUnit>;

}  // namespace Pellory
