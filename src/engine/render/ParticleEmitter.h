#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/Color.h"
#include "engine/core/Enums.h"

namespace engine {

/// How a particle's picture is turned: to the viewer, flat on the ground, or with its top along its motion.
enum class ParticleFacing { Viewer, Ground, Motion };
BOOST_DESCRIBE_ENUM(ParticleFacing, Viewer, Ground, Motion)

/// One sort of particles in an effect. A `Vec2` is a range from which each particle draws its own value; times are
/// seconds and angles degrees.
struct ParticleEmitter {
    int Cell = 0;  ///< Of the texture's sheet, counted row by row.
    ParticleFacing Facing = ParticleFacing::Viewer;

    float Delay = 0;
    int Burst = 0;   ///< Born at once after the delay.
    float Rate = 0;  ///< Born each second after the delay.
    Vec2 Life{1};

    Vec3 Offset{};
    Vec3 Box{};        ///< The size of the room around the offset in which they are born.
    float Radius = 0;  ///< How far along its direction a particle starts.
    Vec3 Direction = kUp;
    Vec2 Spread{};  ///< The angle away from the direction: 90 is a ring, 0 to 180 a ball.
    Vec2 Speed{};
    float Gravity = 0;
    float Drag = 0;  ///< The rate at which speed is lost.

    Vec2 Size{1};
    Vec2 Angle{};
    Vec2 Spin{};
    float Stretch = 0;                   ///< How much longer the picture gets for each unit of speed.
    bool Tumbles = false;                ///< Flips over as it spins, like a scrap of paper.
    std::vector<float> SizeOverLife{1};  ///< Factors at even steps from birth to death.
    std::vector<float> AlphaOverLife{1};

    std::vector<Color> Colors{kWhite};  ///< Each particle takes one.
    float Tinted = 0;                   ///< How far the system's tint multiplies that colour.
    float Glow = 0;                     ///< From covering what is behind (0) to only adding light (1).
};
BOOST_DESCRIBE_STRUCT(ParticleEmitter, (),
                      (Cell, Facing, Delay, Burst, Rate, Life, Offset, Box, Radius, Direction, Spread, Speed, Gravity,
                       Drag, Size, Angle, Spin, Stretch, Tumbles, SizeOverLife, AlphaOverLife, Colors, Tinted, Glow))

}  // namespace engine
