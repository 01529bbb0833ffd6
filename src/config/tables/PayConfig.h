#pragma once

#include <string>
#include <vector>

#include "config/tables/ConfigService.h"

namespace Pellory {

/// A product of the shop.
struct PayConfig : Row<PayConfig> {
    std::string Name;
    int Reward = 0;                   ///< Gold, in multiples of the current level's.
    std::vector<float> ExpendNumber;  ///< Prices.
    std::string PayID;                ///< What the store calls it.
};
BOOST_DESCRIBE_STRUCT(PayConfig, (), (Name, Reward, ExpendNumber, PayID))

using PayConfigCategory = Category<PayConfig>;

}  // namespace Pellory
