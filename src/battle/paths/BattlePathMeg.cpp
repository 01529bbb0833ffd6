/*
 * Works out a path's geometry from the towers' positions, and which end of the shared path the
 * sender is.
 */
#include "battle/paths/BattlePathMeg.h"

#include "battle/paths/BattlePathData.h"
#include "battle/towers/BuildAI.h"
#include "framework/math/MathHelper.h"

float BattlePathMeg::GetPathMaxDis() const {
    // Compare it with squared lengths only: towers 5 units apart give 25.
    return engine::SqrLength(End->Pos() - Start->Pos());
}

engine::Vec3 BattlePathMeg::GetPathDir() const {
    return MathHelper::ToDir(Start->Pos(), End->Pos(), true);
}

bool BattlePathMeg::IsA() const {
    return PathData->DetectionDot(*Start, true);
}
