#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in its object's xy plane.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    /// Takes "Sprite", "Color" and "SlicedSize" too.
    void Read(const Json& values, Archive& archive) override;
    void Submit(DrawList& list, const View& view) const override;

    engine::Color Color;
    /// When set, the sprite's middle is stretched to give this size, while its border keeps its own.
    std::optional<Vec2> SlicedSize;

private:
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace engine
