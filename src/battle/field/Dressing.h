#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// The colours of an island and of the sea round it. Shaders read each by its name, with "_" before it.
struct IslandColors {
    engine::Color Turf, Cliff, Beach, Foam, Shallows, Water, Crest;
};
BOOST_DESCRIBE_STRUCT(IslandColors, (), (Turf, Cliff, Beach, Foam, Shallows, Water, Crest))

/// The root of a map's scenery. It gives the floor its colours and fits its own children to what is on show: "Home"
/// while it is raised for the main view, and otherwise "Field", whose "Far", "Near", "Left" and "Right" it moves out to
/// those edges of the floor.
class Dressing : public engine::Component {
public:
    /// Takes the fields of `IslandColors`.
    void Read(const engine::Json& values, engine::Archive& archive) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    IslandColors _colors;
};
