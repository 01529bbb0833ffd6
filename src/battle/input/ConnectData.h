#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace engine {
class SpriteRenderer;
}

/// A flat sprite stretched over the ground between two points.
class ConnectData {
public:
    ConnectData();

    /// An empty name keeps the sprite.
    void SetData(engine::Vec3 start, engine::Vec3 end, const std::string& spriteName);
    void Park();

    const int Idenitfy;

private:
    engine::Ref<engine::GameObject> _parent;
    engine::Ref<engine::SpriteRenderer> _sr;
};
