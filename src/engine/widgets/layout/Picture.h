#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// An SVG or PNG file of a package. It becomes pixels only when it is drawn.
struct Picture {
    /// Reads the size and the borders; throws when the file has no size, or borders that overlap.
    Picture(std::string address, std::string_view bytes, bool isVector);

    bool IsSliced() const { return NearBorder + FarBorder != Vec2(0); }

    std::string Address;
    std::string_view Bytes;
    bool IsVector;
    Vec2 Size{};
    Vec2 NearBorder{};  ///< Left and top.
    Vec2 FarBorder{};   ///< Right and bottom.
};

}  // namespace engine
