#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"

namespace Pellory {

/// The `PropConfig` row that stands for gold in a reward.
inline constexpr int kGoldItemId = 200;

/// A reward: how many of each `PropConfig` row.
using ItemAmounts = engine::OrderedMap<int, int>;

/// The gold, if there is any, and then each complete (item, amount) pair. An item named twice adds up.
ItemAmounts ToItemAmounts(double gold, const std::vector<int>& pairs);

}  // namespace Pellory
