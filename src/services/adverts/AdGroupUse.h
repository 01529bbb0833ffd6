#pragma once

#include <vector>

#include "config/tables/AdGroup.h"
#include "config/tables/AdUnit.h"
#include "services/adverts/AdEnums.h"

namespace PelloryAd {

/// An advert group with the rows of its units.
class AdGroupUse {
public:
    explicit AdGroupUse(const Pellory::AdGroup& row);

    void StartLoad() const;
    /// Shows the first unit that is ready, and answers it; null when none is.
    const Pellory::AdUnit* StartShow() const;

    bool IsAnyOneReady() const;
    /// Counts only the units that cost at most `adPrice`.
    bool IsAnyOneReady(AdPrice adPrice) const;
    bool IsAnyOneInLoad() const;
    bool IsAllInLoad() const;
    bool IsAllReady() const;

    const Pellory::AdGroup& AdGroup;

private:
    std::vector<const Pellory::AdUnit*> _units;
};

}  // namespace PelloryAd
