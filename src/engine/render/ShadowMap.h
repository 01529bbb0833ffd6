#pragma once

#include <string>

#include "engine/render/Painter.h"

namespace engine {

class Camera;

/// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// Spreads the map over what the camera sees near the ground, up to `distance` away.
    void Aim(const Camera& camera, Quat sun, float distance);
    /// Draws the list's shadow casters, unless the map shows just these already, and leaves it bound for the colour
    /// pass.
    void Draw(const Painter& painter, const DrawList& list, Pass pass);
    /// Gives a colour pass what it needs to look shadows up.
    void Describe(Pass& pass) const;

private:
    /// Notes all that the map depends on, and answers whether it differs from the last time.
    bool TakeStock(const DrawList& list);

    int _size;
    gl::Name _depth{gl::Name::Kind::Texture};
    gl::Name _target{gl::Name::Kind::Framebuffer};
    Mat4 _worldToClip{1};
    float _texelWidth = 0;
    std::string _stock;
    std::string _lastStock;
};

}  // namespace engine
