#pragma once

#include <vector>

#include "config/GameEnums.h"
#include "engine/core/Ref.h"

class Floor;

/// A tower's kinds of piece. With the troop type, their names make those of the templates: "Infantry_Top".
enum class FloorBuildType { Bottom, Floor, Top };
BOOST_DESCRIBE_ENUM(FloorBuildType, Bottom, Floor, Top)

/// What a battle can change about a tower, besides its count.
struct BuildData {
    std::vector<engine::Ref<Floor>> Builds;  ///< The storeys, from the bottom up.
    ::GroupType GroupType = ::GroupType::Zero;
    TowerGainType TowerType = TowerGainType::Normal;
};
