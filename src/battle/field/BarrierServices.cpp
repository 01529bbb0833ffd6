/*
 * Turns the barrier entries of a level into pooled objects under one shared root, which is also
 * where clearing finds them.
 */
#include "battle/field/BarrierServices.h"

#include "battle/state/Pooled.h"
#include "config/levels/LevelConfig.h"
#include "framework/scene/Define.h"

using namespace engine;
using namespace Pellory;

void BarrierServices::CreateLevelBarrier(const LevelConfig& levelConfig) {
    for (const BarrierData& obstacle : levelConfig.BarrierDatas) CreatBarrier(obstacle);
}

void BarrierServices::CreatBarrier(const BarrierData& data) {
    // The enumerator's name doubles as the asset's name, so renaming one without the other breaks
    // the lookup.
    GameObject& obstacle = TakePooled(std::string(EnumName(data.Type)), AssetsBundles::Barrier);
    // Parented first, since the scale set below is relative to the parent.
    obstacle.SetParent(&Define::Barrier());
    obstacle.SetPosition(data.Position);
    obstacle.SetEulerAngles(data.Rotation);
    obstacle.SetLocalScale(data.Scale);
}

void BarrierServices::ClearAllBarrier() {
    for (const auto& obstacle : Define::Barrier().Children()) obstacle->DestroyImmediate();
}
