#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << (layer & (kLayerCount - 1));
}

/// The layer of a name: "Default" 0, "UI" 5, "Role" 8, "Build" 9, "Floor" 10, "Line" 11, "Barrier" 12, "Grid" 13.
/// Throws for any other name.
int NameToLayer(std::string_view name);

}  // namespace engine
