#pragma once

#include <vector>

#include "config/tables/ConfigService.h"
#include "engine/core/Enums.h"

namespace PelloryAd {

/// A `Normal` group loads only while none of its units is ready, a `Waste` group whenever it is asked.
enum class GroupLoadType { Normal, Waste };
BOOST_DESCRIBE_ENUM(GroupLoadType, Normal, Waste)

enum class AdUsePlatform { IOS, ANDROID };
BOOST_DESCRIBE_ENUM(AdUsePlatform, IOS, ANDROID)

}  // namespace PelloryAd

namespace Pellory {

/// A group of the advert waterfall.
struct AdGroup : Row<AdGroup> {
    std::vector<int> Units;  ///< `AdUnit` ids.
    int Price = 0;
    int GroupType = 0;  ///< What an `AdScene` asks for.
    PelloryAd::GroupLoadType LoadType{};
    PelloryAd::AdUsePlatform AdUsePlatform{};
};
BOOST_DESCRIBE_STRUCT(AdGroup, (), (Units, Price, GroupType, LoadType, AdUsePlatform))

using AdGroupCategory = Category<AdGroup>;

}  // namespace Pellory
