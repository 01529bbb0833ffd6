/*
 * Lists suits, each tying a numeric id to the names of its weapon, shield and body templates; the
 * describe macros expose every field by its own name.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/scene/Object.h"

/// The templates of a suit, by name.
struct ModelSkinConfig {
    int SuitID = 0;
    std::string OBJWeapon;
    std::string OBJShield;
    std::string OBJBody;
};
BOOST_DESCRIBE_STRUCT(ModelSkinConfig, (), (SuitID, OBJWeapon, OBJShield, OBJBody))

/// Every suit.
struct ModelSkinConfigs : engine::Object {
    std::vector<ModelSkinConfig> AllData;
};
BOOST_DESCRIBE_STRUCT(ModelSkinConfigs, (), (AllData))
