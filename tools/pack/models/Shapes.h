#pragma once

#include <functional>

#include "pack/models/Faces.h"
#include "pack/models/WordReader.h"

namespace pack {

/// What the options of a statement, and of those around it, say about the form of a shape.
struct Form {
    int Sides = 12;
    float Bevel = 0;
    engine::Vec2 Taper{1};
    float Arc = 360;
};

/// A shape whose measures are known and whose form is still open.
using Shape = std::function<Faces(const Form&)>;

/// Reads the measures that follow a keyword such as "box"; empty when the keyword names no shape.
Shape ReadShape(WordReader& words);

}  // namespace pack
