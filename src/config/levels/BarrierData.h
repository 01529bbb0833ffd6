#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Enums.h"
#include "engine/core/Math.h"

/// An obstacle's shape, and the name of its template in the archive `Barrier`.
enum class BarrierType { Box, Circle };
BOOST_DESCRIBE_ENUM(BarrierType, Box, Circle)

/// An obstacle as a layout places it.
struct BarrierData {
    int Id = 0;
    BarrierType Type = BarrierType::Box;
    engine::Vec3 Position{};
    engine::Vec3 Rotation{};
    engine::Vec3 Scale{1};

    void SetData(int id, engine::Vec3 pos, engine::Vec3 rota, engine::Vec3 scale) {
        *this = {id, Type, pos, rota, scale};
    }
    void ChangeType(BarrierType type) { Type = type; }
};
BOOST_DESCRIBE_STRUCT(BarrierData, (), (Id, Type, Position, Rotation, Scale))
