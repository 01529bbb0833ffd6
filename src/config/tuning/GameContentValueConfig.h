#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "config/GameEnums.h"
#include "config/levels/GridPlaneType.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Object.h"

/// A light and a dark shade.
struct TowerColor {
    engine::Color StartColor;
    engine::Color EndColor;
};
BOOST_DESCRIBE_STRUCT(TowerColor, (), (StartColor, EndColor))

/// The tuning of battles.
struct GameContentValueConfig : engine::Object {
    float ClosestBuildAdsorb = 0;  ///< The radius within which a point picks a tower.
    engine::OrderedMap<GroupType, TowerColor> TowerColors;
    engine::OrderedMap<PlaneStyle, TowerColor> PlaneColors;
    int OneLevelNum = 0;  ///< Soldiers to a floor of a tower.
    float TowerBottomHight = 0;
    float TowerFloorHight = 0;
    float TowerFloorWidth = 0;
    engine::OrderedMap<RoleType, float> RoleMoveSpeed;
    engine::OrderedMap<RoleType, engine::OrderedMap<RoleType, float>> RoleToRoleAmend;  ///< By attacker, then victim.
    engine::OrderedMap<TowerGainType, float> RoleInBuildAmend;
    engine::OrderedMap<TowerGainType, engine::Vec3> ActivityTimeConfig;  ///< The figures of a tower's production time.
    engine::OrderedMap<RoleType, std::vector<int>> ExitNumberArea;       ///< The counts at which a tower gains an exit.
    engine::OrderedMap<SkinType, int> DefaultSkin;
};
BOOST_DESCRIBE_STRUCT(GameContentValueConfig, (),
                      (ClosestBuildAdsorb, TowerColors, PlaneColors, OneLevelNum, TowerBottomHight, TowerFloorHight,
                       TowerFloorWidth, RoleMoveSpeed, RoleToRoleAmend, RoleInBuildAmend, ActivityTimeConfig,
                       ExitNumberArea, DefaultSkin))
