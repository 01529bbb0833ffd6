#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

/// A picture with a size in the world.
class Sprite : public Object {
public:
    explicit Sprite(std::shared_ptr<engine::Texture> texture) : Texture(std::move(texture)) {}

    Vec2 Size() const { return Vec2(Texture->Size()) / PixelsPerUnit; }

    std::shared_ptr<engine::Texture> Texture;
    float PixelsPerUnit = 100;
    Vec2 Pivot{0.5f};  ///< From the bottom left, as a share of the size.
    Vec2 Border{};     ///< The pixels at the sides (x) and at top and bottom (y) that slicing does not stretch.
};

}  // namespace engine
