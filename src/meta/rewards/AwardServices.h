#pragma once

#include "framework/Singleton.h"

namespace Pellory {
struct AwardConfig;
}

/// Grants a row of `AwardConfig` without any window.
class AwardServices : public Singleton<AwardServices> {
public:
    /// Grants the award `rate` times over.
    void GetAward(int id, int rate);
    void TryGetGold(const Pellory::AwardConfig& config) const;
    void TryGetProp(const Pellory::AwardConfig& config) const;

    int AwardRate = 0;
};
