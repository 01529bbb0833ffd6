#pragma once

#include <vector>

#include "config/tables/ConfigService.h"
#include "config/tables/ItemAmounts.h"

namespace Pellory {

/// A reward, such as the contents of a chest.
struct AwardConfig : Row<AwardConfig> {
    double Gold = 0;
    std::vector<int> PropID;  ///< Pairs of item and amount.
};
BOOST_DESCRIBE_STRUCT(AwardConfig, (), (Gold, PropID))

class AwardConfigCategory : public Category<AwardConfig> {
public:
    static const AwardConfigCategory& Instance() { return Tables().Table<AwardConfigCategory>(); }

    /// Empty when there is no such row.
    ItemAmounts GetMainAward(int configId) const {
        const auto* row = static_cast<const AwardConfig*>(TryGet(configId));
        return row ? ToItemAmounts(row->Gold, row->PropID) : ItemAmounts();
    }
};

}  // namespace Pellory
