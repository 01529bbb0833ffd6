#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "config/GameEnums.h"
#include "engine/core/Math.h"

/// A tower as a layout places it.
struct BuildStartData {
    ::GroupType GroupType = ::GroupType::Zero;
    int StartNum = 5;
    RoleType ShowRoleType = RoleType::Infantry;
    TowerGainType TowerType = TowerGainType::Normal;
    int MaxNum = 95;  ///< What it grows to by itself.
    engine::Vec3 Pos{};
    int BuildId = 0;
    std::vector<int> CanLinkBuildId;

    BuildStartData DeepCopy() const { return *this; }
    /// Raises `MaxNum` to the count that opens the tower's third exit.
    void DetectionMaxNum();
};
BOOST_DESCRIBE_STRUCT(BuildStartData, (),
                      (GroupType, StartNum, ShowRoleType, TowerType, MaxNum, Pos, BuildId, CanLinkBuildId))
