#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "config/levels/BarrierData.h"
#include "config/levels/BuildStartData.h"
#include "config/levels/CameraSaveData.h"
#include "config/levels/MapPlaneData.h"
#include "config/levels/PlayerAIData.h"

/// A layout: where the floor, towers and obstacles of a battle stand, and who plays on it.
struct LevelConfig {
    int LevelId = 0;
    int BuildIdCount = 0;  ///< The next free tower id.
    std::vector<BuildStartData> BuildStartDatas;
    std::vector<PlayerAIData> PlayerAis;
    MapPlaneData MyMapPlaneData;
    std::vector<BarrierData> BarrierDatas;
    ::CameraSaveData CameraSaveData;

    // What a layout editor shows at first.
    static bool IsShowAis() { return true; }
    static bool IsShowBuilds() { return true; }
    static bool IsShowBar() { return false; }
    static bool IsShowPlane() { return false; }
    static float GetWidth() { return 0.5f; }
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (),
                      (LevelId, BuildIdCount, BuildStartDatas, PlayerAis, MyMapPlaneData, BarrierDatas, CameraSaveData))
