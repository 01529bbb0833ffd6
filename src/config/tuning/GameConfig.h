/*
 * Declares the settings asset that GameConfig.cpp loads, and describes its fields and enumerators
 * to Boost so that generic code can reach them by name.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Enums.h"
#include "engine/scene/Object.h"

enum class ResourcesType { Resource, AssetBundle };
BOOST_DESCRIBE_ENUM(ResourcesType, Resource, AssetBundle)

/// The built-in resource with the default frame rate.
struct GameConfig : engine::Object {
    ::ResourcesType ResourcesType = ::ResourcesType::Resource;
    int Frame = 60;
    int MaxFrame = 60;

    static const GameConfig& Instance();
};
BOOST_DESCRIBE_STRUCT(GameConfig, (), (ResourcesType, Frame, MaxFrame))
