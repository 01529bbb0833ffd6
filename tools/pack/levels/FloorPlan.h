#pragma once

#include <string>
#include <vector>

#include "config/levels/MapPlaneData.h"

namespace pack {

/// A level's floor as its designer draws it: one character to a tile, the far row first, centred on the origin.
class FloorPlan {
public:
    static constexpr char kWater = '~';

    /// The rows must be equally long.
    explicit FloorPlan(std::vector<std::string> rows);

    engine::Vec2i Size() const { return _size; }
    /// The world position of a cell, given as column and row of the drawing.
    engine::Vec3 PositionOf(engine::Vec2 cell) const;
    /// Whether there is land under all of a square around a position.
    bool IsLandAround(engine::Vec3 position, float width) const;

    /// The tile kinds and the mesh.
    MapPlaneData Build() const;

private:
    /// These take a tile of the grid, whose y counts from the near row. All round the grid is water.
    bool IsLand(engine::Vec2i tile) const;
    GridPlaneType LandKind(engine::Vec2i tile) const;
    GridPlaneType HoleKind(engine::Vec2i tile) const;
    unsigned LandSides(engine::Vec2i tile) const;

    engine::Vec3 Origin() const { return PositionOf({0, _size.y - 1}); }
    void AddMesh(MapPlaneData& floor) const;

    std::vector<std::string> _rows;
    engine::Vec2i _size;
};

}  // namespace pack
