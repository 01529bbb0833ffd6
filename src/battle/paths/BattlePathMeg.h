#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BattlePathData;
class BuildAI;

/// A path as one of its ends sends along it: what a tower hands to each of its soldiers.
struct BattlePathMeg {
    engine::Ref<BattlePathData> PathData;
    engine::Ref<BuildAI> Start;
    engine::Ref<BuildAI> End;

    /// The squared distance between the two towers.
    float GetPathMaxDis() const;
    /// The level direction from `Start` to `End`.
    engine::Vec3 GetPathDir() const;
    bool IsA() const;
};
