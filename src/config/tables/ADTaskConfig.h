#pragma once

#include "config/tables/ConfigService.h"

namespace Pellory {

/// A rung of the daily advert ladder.
struct ADTaskConfig : Row<ADTaskConfig> {
    int Index = 0;
    int AdCount = 0;       ///< Adverts needed, counted from the start of the day.
    int GoldMultiple = 0;  ///< Of the current level's gold.
};
BOOST_DESCRIBE_STRUCT(ADTaskConfig, (), (Index, AdCount, GoldMultiple))

using ADTaskConfigCategory = Category<ADTaskConfig>;

}  // namespace Pellory
