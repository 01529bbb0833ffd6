/*
 * Numbers the kinds of floor tile that a layout's grid stores, with enums for the floor's style.
 * The order matters as well as the names, because `MapPlaneData::IsNone` tests a range of these
 * values to find holes.
 */
#pragma once

#include "engine/core/Enums.h"

/// The kind of a floor tile, by which of its neighbours are land; docs/levels.md draws them all.
enum class GridPlaneType {
    // Counting on from -2 makes `Fill` -1 and `LeftUpOuter` 0, so a value-initialised tile is a
    // `LeftUpOuter`, not a hole.
    None = -2,
    Fill,
    LeftUpOuter,
    RightUpOuter,
    LeftDownOuter,
    RightDownOuter,
    LeftEdge,
    RightEdge,
    UpEdge,
    BottomEdge,
    LeftUpHalfOuter = 13,
    RightUpHalfOuter,
    LeftDownHalfOuter,
    RightDownHalfOuter,
    // `IsNone` takes everything from 17 here to 25 at `Right` as a hole, so a kind inserted
    // between them becomes one too.
    NoneLeftUp,
    NoneRightUp,
    NoneLeftDown,
    NoneRightDown,
    Alone,
    Up,
    Down,
    Left,
    Right,
    DownLeftHalfEdge,
    DownRightHalfEdge,
    LeftDownHalfEdge,
    LeftUpHalfEdge,
    RightDownHalfEdge,
    RightUpHalfEdge,
    UpLeftHalfEdge,
    UpRightHalfEdge,
    FillOnly,
    UpDownEdge,
    LeftRightEdge,
    LeftU,
    RightU,
    UpU,
    DownU
};
BOOST_DESCRIBE_ENUM(GridPlaneType, None, Fill, LeftUpOuter, RightUpOuter, LeftDownOuter, RightDownOuter, LeftEdge,
                    RightEdge, UpEdge, BottomEdge, LeftUpHalfOuter, RightUpHalfOuter, LeftDownHalfOuter,
                    RightDownHalfOuter, NoneLeftUp, NoneRightUp, NoneLeftDown, NoneRightDown, Alone, Up, Down, Left,
                    Right, DownLeftHalfEdge, DownRightHalfEdge, LeftDownHalfEdge, LeftUpHalfEdge, RightDownHalfEdge,
                    RightUpHalfEdge, UpLeftHalfEdge, UpRightHalfEdge, FillOnly, UpDownEdge, LeftRightEdge, LeftU,
                    RightU, UpU, DownU)

enum class GridPlaneStyleType { General };
BOOST_DESCRIBE_ENUM(GridPlaneStyleType, General)

enum class PlaneStyle { Ye };
BOOST_DESCRIBE_ENUM(PlaneStyle, Ye)
