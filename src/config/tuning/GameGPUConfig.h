#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "config/gpu/GPUAnimaConfig.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"

/// What the soldiers' animations share.
struct GameGPUConfig : engine::Object {
    engine::Curve GPUCurve;
    engine::OrderedMap<GPUAnimaArmsType, std::vector<GPUAnimaClipInfoConfig>> ClipInfos;
    engine::OrderedMap<std::string, std::string> ClipName;
    std::string UniversalRole;  ///< The animator controller of every part, as "archive:file".
};
BOOST_DESCRIBE_STRUCT(GameGPUConfig, (), (GPUCurve, ClipInfos, ClipName, UniversalRole))
