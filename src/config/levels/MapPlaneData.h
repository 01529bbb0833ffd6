#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "config/levels/GridPlaneType.h"
#include "engine/core/Math.h"

/// A layout's floor: a grid of unit tiles, whose y runs along the world's z, and one mesh drawn over them.
struct MapPlaneData {
    engine::Vec2i MapSize{};
    engine::Vec3 MapPosAmend{};
    engine::Vec3 MapPos{};  ///< With `MapPosAmend`, the centre of tile (0, 0).
    GridPlaneStyleType MyStyle = GridPlaneStyleType::General;
    std::vector<std::vector<GridPlaneType>> MyType;  ///< By x, then y.
    std::vector<engine::Vec3> VertexData;            ///< In the world's space.
    std::vector<int> VertexIndex;
    std::vector<engine::Vec2> UVData;
    engine::Vec2 UVScale{1};

    /// Whether a kind is a hole, which no path can cross.
    static bool IsNone(GridPlaneType type) {
        return type == GridPlaneType::None || (type >= GridPlaneType::NoneLeftUp && type <= GridPlaneType::Right);
    }
    GridPlaneStyleType GetStyleType(int /*xValue*/, int /*yValue*/) const { return MyStyle; }
};
BOOST_DESCRIBE_STRUCT(MapPlaneData, (),
                      (MapSize, MapPosAmend, MapPos, MyStyle, MyType, VertexData, VertexIndex, UVData, UVScale))
