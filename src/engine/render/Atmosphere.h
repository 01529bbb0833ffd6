#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// The sun, the shade and the sky.
struct Lighting {
    Vec3 SunAngles{52, 48, 0};  ///< Euler angles of the way that the light travels.
    /// What a colour is multiplied by where the sun stands square on it, and where no sun reaches it.
    Color SunColor{1.05f, 1.03f, 0.99f};
    Color ShadeColor{0.66f, 0.72f, 0.85f};
    Color SkyColor{0.72f, 0.9f, 0.99f};  ///< Behind everything, and the colour of the fog.
    Vec2 FogRange{150, 400};             ///< The distances at which the fog begins and at which it hides all.
};
BOOST_DESCRIBE_STRUCT(Lighting, (), (SunAngles, SunColor, ShadeColor, SkyColor, FogRange))

/// Gives the scene its lighting while it runs. Of several, the one that was switched on last holds.
class Atmosphere : public Component {
public:
    /// The lighting that holds now; a bright noon without any atmosphere.
    static Lighting Current();

    /// Takes the fields of `Lighting`.
    void Read(const Json& values, Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;

    Lighting Light;
};

}  // namespace engine
