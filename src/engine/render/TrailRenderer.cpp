/*
 * Records where its object has been and draws a tapering, fading streak through those points.
 * LateUpdate ages and drops points before it adds the current position, and Submit joins each
 * neighbouring pair with one quad.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

void TrailRenderer::Read(const Json& values, Archive& archive) {
    Renderer::Read(values, archive);
    ReadMember(values, "Lifetime", Lifetime);
    ReadMember(values, "Width", Width);
    ReadMember(values, "HeadColor", HeadColor);
    ReadMember(values, "TailColor", TailColor);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Otherwise a stretch would join the place where it was switched off to the place where it is
    // switched on.
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Point& point : _points) point.Age += DeltaTime();
    std::erase_if(_points, [this](const Point& point) { return point.Age >= Lifetime; });
    const Vec3 position = Owner().Position();
    // An object at rest adds no more points, so its streak dies away until a single point is left.
    if (_points.empty() || _points.back().Position != position) _points.push_back({position, 0});
}

/// Each stretch is a quad around a capsule, which the shader cuts out; round ends make the joints seamless.
void TrailRenderer::Submit(DrawList& list, const View& view) const {
    // With Width 1 and Lifetime 0.25, a point aged 0.1 has the radius 0.5 * 0.6 = 0.3.
    const auto radiusOf = [this](const Point& point) { return Width / 2 * (1 - point.Age / Lifetime); };
    PropertyBlock stretch;
    for (std::size_t index = 1; index < _points.size(); ++index) {
        const Point& tail = _points[index - 1];
        const Point& head = _points[index];
        const Vec3 along = Normalized(head.Position - tail.Position);
        const float length = glm::distance(head.Position, tail.Position);
        stretch.SetVector("_Capsule", {radiusOf(tail), radiusOf(head), length, Width});
        stretch.SetColor("_TailColor", Mix(HeadColor, TailColor, tail.Age / Lifetime));
        stretch.SetColor("_HeadColor", Mix(HeadColor, TailColor, head.Age / Lifetime));
        // Perpendicular to both the view and the stretch, which turns the quad toward the viewer.
        const Vec3 across = Normalized(glm::cross(view.Forward, along));
        // The extra Width leaves half a width at each end for the round caps.
        list.AddQuad(SharedMaterial(),
                     QuadAt((tail.Position + head.Position) / 2.f, along * (length + Width), across * Width), stretch);
    }
}

}  // namespace engine
