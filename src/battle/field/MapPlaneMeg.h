#pragma once

#include "config/levels/GridPlaneType.h"
#include "engine/physics/Collider.h"

/// Makes a floor tile that stands for a hole into a wall for the cover test.
class MapPlaneMeg : public engine::Component {
public:
    void InitData(int xValue, int yValye);
    /// A wall that reaches above the ground, or a plain cube.
    void ChangeBoxCollider(bool isWall);
    /// Lays a tile of another kind in this one's place, and destroys this one.
    void ChangeStyleType(GridPlaneType gridPlane, GridPlaneStyleType styleType);

    GridPlaneType NowPlaneType = GridPlaneType::None;
    engine::Vec2i Pos{};

private:
    engine::Ref<engine::BoxCollider> myBoxCollider;
};
