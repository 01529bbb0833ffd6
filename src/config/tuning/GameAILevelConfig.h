#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "config/levels/AIData.h"
#include "engine/scene/Object.h"

/// The ways in which computer sides play, by `AILevel`.
struct GameAILevelConfig : engine::Object {
    std::vector<AIData> PlayerAiDatas;
};
BOOST_DESCRIBE_STRUCT(GameAILevelConfig, (), (PlayerAiDatas))
