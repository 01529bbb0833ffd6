#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A streak behind its object's way through the world, which thins out with age.
class TrailRenderer : public Renderer {
public:
    /// Forgets the way so far.
    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    /// Takes the public fields too.
    void Read(const Json& values, Archive& archive) override;
    void OnEnable() override;
    void LateUpdate() override;
    void Submit(DrawList& list, const View& view) const override;

    float Lifetime = 0.25f;
    float Width = 1;  ///< At the head, in units of the world.
    Color HeadColor;
    Color TailColor;

private:
    struct Point {
        Vec3 Position;
        float Age;
    };

    std::vector<Point> _points;  ///< The oldest first.
};

}  // namespace engine
