/*
 * Turns the drawn rows of a level into tile kinds and a floor mesh. Drawing rows count from the
 * far side but tiles count from the near one; IsLand and PositionOf do the flipping, and the rest
 * works in tiles. Build picks each tile's kind from its neighbours through the tables below, then
 * lets AddMesh cover the land with rectangles.
 */
#include "pack/levels/FloorPlan.h"

using namespace engine;
using Kind = GridPlaneType;

namespace pack {
namespace {

enum Side : unsigned { kLeft = 1, kRightSide = 2, kFar = 4, kNear = 8, kAllSides = 15 };

struct KindBySides {
    unsigned Sides;
    Kind Is;
};

/// By the sides on which a land tile meets water.
constexpr KindBySides kLandKinds[] = {
    {0, Kind::Fill},
    {kLeft, Kind::LeftEdge},
    {kRightSide, Kind::RightEdge},
    {kFar, Kind::UpEdge},
    {kNear, Kind::BottomEdge},
    {kLeft | kFar, Kind::LeftUpOuter},
    {kRightSide | kFar, Kind::RightUpOuter},
    {kLeft | kNear, Kind::LeftDownOuter},
    {kRightSide | kNear, Kind::RightDownOuter},
    {kFar | kNear, Kind::UpDownEdge},
    {kLeft | kRightSide, Kind::LeftRightEdge},
    {kAllSides ^ kRightSide, Kind::LeftU},
    {kAllSides ^ kLeft, Kind::RightU},
    {kAllSides ^ kNear, Kind::UpU},
    {kAllSides ^ kFar, Kind::DownU},
    {kAllSides, Kind::FillOnly},
};

/// By the sides on which a hole meets land; any other hole is `None`.
constexpr KindBySides kHoleKinds[] = {
    {kLeft | kFar, Kind::NoneLeftUp},
    {kRightSide | kFar, Kind::NoneRightUp},
    {kLeft | kNear, Kind::NoneLeftDown},
    {kRightSide | kNear, Kind::NoneRightDown},
    {kAllSides ^ kRightSide, Kind::Left},
    {kAllSides ^ kLeft, Kind::Right},
    {kAllSides ^ kNear, Kind::Up},
    {kAllSides ^ kFar, Kind::Down},
    {kAllSides, Kind::Alone},
};

/// A land tile that water also touches at one corner only.
struct Notch {
    Kind Plain;
    Vec2i Corner;
    Kind Notched;
};

// LandKind takes the first match, so a Fill tile with water at several corners gets the kind
// listed first. An edge lists only the corners away from its water: BottomEdge has the two far
// ones.
constexpr Notch kNotches[] = {
    {Kind::Fill, {-1, 1}, Kind::LeftUpHalfOuter},         {Kind::Fill, {1, 1}, Kind::RightUpHalfOuter},
    {Kind::Fill, {-1, -1}, Kind::LeftDownHalfOuter},      {Kind::Fill, {1, -1}, Kind::RightDownHalfOuter},
    {Kind::BottomEdge, {-1, 1}, Kind::DownLeftHalfEdge},  {Kind::BottomEdge, {1, 1}, Kind::DownRightHalfEdge},
    {Kind::UpEdge, {-1, -1}, Kind::UpLeftHalfEdge},       {Kind::UpEdge, {1, -1}, Kind::UpRightHalfEdge},
    {Kind::LeftEdge, {1, -1}, Kind::LeftDownHalfEdge},    {Kind::LeftEdge, {1, 1}, Kind::LeftUpHalfEdge},
    {Kind::RightEdge, {-1, -1}, Kind::RightDownHalfEdge}, {Kind::RightEdge, {-1, 1}, Kind::RightUpHalfEdge},
};

}  // namespace

// The size is read from _rows, not from the parameter, which has been moved from by then. An empty
// drawing makes at() throw.
FloorPlan::FloorPlan(std::vector<std::string> rows) : _rows(std::move(rows)), _size(_rows.at(0).size(), _rows.size()) {}

// In a drawing 5 wide and 4 deep the middle is (2, 1.5), so column 0 of row 3 lies at x -2, z
// -1.5. That cell is the near left tile, which Origin asks for.
Vec3 FloorPlan::PositionOf(Vec2 cell) const {
    const Vec2 middle = Vec2(_size - 1) / 2.0f;
    return {cell.x - middle.x, 0, middle.y - cell.y};
}

bool FloorPlan::IsLand(Vec2i tile) const {
    const bool isInside = tile.x >= 0 && tile.y >= 0 && tile.x < _size.x && tile.y < _size.y;
    // With 4 rows, tile y 0 reads row 3. Any character but kWater counts as land, so the marks of
    // towers and obstacles do too.
    return isInside && _rows[_size.y - 1 - tile.y][tile.x] != kWater;
}

bool FloorPlan::IsLandAround(Vec3 position, float width) const {
    const Vec2 centre(position.x - Origin().x, position.z - Origin().z);
    // Tile i covers i - 0.5 to i + 0.5. A square 2 wide around 3 takes tiles 2 to 4; around 3.5 it
    // takes only 3 and 4, since merely touching an edge does not count.
    const Vec2i first = glm::floor(centre - width / 2 + 0.5f), last = glm::ceil(centre + width / 2 - 0.5f);
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            if (!IsLand({x, y})) return false;
        }
    }
    return true;
}

unsigned FloorPlan::LandSides(Vec2i tile) const {
    return IsLand(tile + Vec2i(-1, 0)) * kLeft | IsLand(tile + Vec2i(1, 0)) * kRightSide |
           IsLand(tile + Vec2i(0, 1)) * kFar | IsLand(tile + Vec2i(0, -1)) * kNear;
}

Kind FloorPlan::LandKind(Vec2i tile) const {
    // The flip turns sides with land into sides with water. kLandKinds holds all 16 combinations,
    // so the search cannot miss.
    const Kind plain = std::ranges::find(kLandKinds, kAllSides ^ LandSides(tile), &KindBySides::Sides)->Is;
    for (const Notch& notch : kNotches) {
        if (notch.Plain == plain && !IsLand(tile + notch.Corner)) return notch.Notched;
    }
    return plain;
}

Kind FloorPlan::HoleKind(Vec2i tile) const {
    const auto found = std::ranges::find(kHoleKinds, LandSides(tile), &KindBySides::Sides);
    // The table leaves out holes with land on no side, on one side or on two opposite sides; these
    // become None.
    return found == std::end(kHoleKinds) ? Kind::None : found->Is;
}

MapPlaneData FloorPlan::Build() const {
    MapPlaneData floor{.MapSize = _size, .MapPos = Origin()};
    for (int x = 0; x < _size.x; ++x) {
        std::vector<Kind>& column = floor.MyType.emplace_back();
        for (int y = 0; y < _size.y; ++y) column.push_back(IsLand({x, y}) ? LandKind({x, y}) : HoleKind({x, y}));
    }
    AddMesh(floor);
    return floor;
}

/// One rectangle for each stretch of land in a row, as deep as the rows beyond have the same shape.
void FloorPlan::AddMesh(MapPlaneData& floor) const {
    // One scale for both axes keeps the texture unstretched: on a floor of 5 by 4 the far right
    // corner gets (1, 0.8).
    const float extent = static_cast<float>(std::max(_size.x, _size.y));
    floor.UVScale = Vec2(extent);
    const auto addRectangle = [&](Vec2i from, Vec2i to) {
        // The corners follow as near left, far left, near right, far right, and both triangles
        // wind the same way. The indices must come first, because they count from the number of
        // vertices before this rectangle.
        for (int corner : {0, 1, 2, 2, 1, 3})
            floor.VertexIndex.push_back(static_cast<int>(floor.VertexData.size()) + corner);
        for (const Vec2 corner : {from, Vec2i(from.x, to.y), Vec2i(to.x, from.y), to}) {
            // Origin is the centre of a tile, so half a tile less gives its edge; `to` is one past
            // the last tile.
            floor.VertexData.push_back(Origin() + Vec3(corner.x - 0.5f, 0, corner.y - 0.5f));
            floor.UVData.push_back(corner / extent);
        }
    };
    const auto haveOneShape = [&](int first, int second) {
        for (int x = 0; x < _size.x; ++x) {
            if (IsLand({x, first}) != IsLand({x, second})) return false;
        }
        return true;
    };
    for (int near = 0, far = 0; near < _size.y; near = far) {
        while (far < _size.y && haveOneShape(near, far)) ++far;
        // The inner loop stops at water or at the grid's end, and ++right steps over that tile.
        // The row "..~." gives the stretches 0 to 2 and 3 to 4.
        for (int left = 0, right = 0; left < _size.x; left = ++right) {
            while (IsLand({right, near})) ++right;
            if (right > left) addRectangle({left, near}, {right, far});
        }
    }
}

}  // namespace pack
