/*
 * Resizes or replaces a tile that is already in the grid; `InitData` must run first, as it stores
 * the cell and the collider that the other methods use.
 */
#include "battle/field/MapPlaneMeg.h"

#include "battle/towers/BuildServices.h"
#include "framework/scene/TagAndLayerHelper.h"

using namespace engine;

void MapPlaneMeg::InitData(int xValue, int yValye) {
    Pos = {xValue, yValye};
    Owner().SetLayer(Pellory::TagAndLayerHelper::GridPlaneLayer);
    myBoxCollider = Owner().GetOrAddComponent<BoxCollider>();
}

void MapPlaneMeg::ChangeBoxCollider(bool isWall) {
    // The wall spans -0.5 to 1.5 about the tile's centre. As that lies 0.5 below the ground, the
    // wall rises 1 above it.
    myBoxCollider->Size = isWall ? Vec3(1, 2, 1) : Vec3(1);
    myBoxCollider->Center = isWall ? Vec3(0, 0.5f, 0) : Vec3(0);
}

void MapPlaneMeg::ChangeStyleType(GridPlaneType gridPlane, GridPlaneStyleType styleType) {
    NowPlaneType = gridPlane;
    BuildServices::Instance().CreateMapPlaneGrid(styleType, gridPlane, Pos);
    // Comes last, because this component goes with its owner.
    Owner().DestroyImmediate();
}
