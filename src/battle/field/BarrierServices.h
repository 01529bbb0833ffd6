#pragma once

#include "framework/Singleton.h"

struct BarrierData;
struct LevelConfig;

/// Puts up the obstacles of a layout, which no path can cross, and tears them down again.
class BarrierServices : public Singleton<BarrierServices> {
public:
    void CreateLevelBarrier(const LevelConfig& levelConfig);
    void CreatBarrier(const BarrierData& data);
    void ClearAllBarrier();
};
