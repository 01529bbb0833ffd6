#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "config/GameEnums.h"

namespace Pellory {

/// The columns that give the troops their fight values: `PropertyType` codes, and the amounts at the same positions.
struct TroopValues {
    std::vector<int> InfantryKey;
    std::vector<float> InfantryValue;
    std::vector<int> PikemanKey;
    std::vector<float> PikemanValue;
    std::vector<int> CavalryKey;
    std::vector<float> CavalryValue;

    const std::vector<int>& KeysOf(RoleType type) const {
        return type == RoleType::Cavalry ? CavalryKey : type == RoleType::Pikeman ? PikemanKey : InfantryKey;
    }
    const std::vector<float>& ValuesOf(RoleType type) const {
        return type == RoleType::Cavalry ? CavalryValue : type == RoleType::Pikeman ? PikemanValue : InfantryValue;
    }
};
BOOST_DESCRIBE_STRUCT(TroopValues, (), (InfantryKey, InfantryValue, PikemanKey, PikemanValue, CavalryKey, CavalryValue))

}  // namespace Pellory
