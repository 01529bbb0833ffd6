#pragma once

#include <optional>

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's forward axis and shows every layer but "UI". Screen points are pixels from the bottom left.
///
/// While it looks straight down, the global value "_VertexPosOffset" leans all that it shows up the screen by its
/// height, towers and their labels alike. Rays and screen points follow what is shown.
class Camera : public Component {
public:
    /// The camera that was switched on last, or null.
    static Camera* Main();

    Mat4 ProjectionMatrix() const;
    /// Holds over the fields below until it is reset.
    void SetProjectionMatrix(const Mat4& projection) { _projection = projection; }
    void ResetProjectionMatrix() { _projection.reset(); }

    View CurrentView() const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// The z of the answer is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    /// Takes the public fields.
    void Read(const Json& values, Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;

    float FieldOfView = 60;  ///< Vertical, in degrees.
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< Half the height shown.
    float NearClip = 0.5f;
    float FarClip = 400;
    /// What is drawn may have its planes drawn in from those above, which spends the depth buffer's steps where they
    /// are needed; rays and screen points keep the planes above. Nothing drawn comes nearer than `NearestSeen` in
    /// depth, and when `SceneHeights` gives the lowest and highest that anything drawn reaches, the planes close in on
    /// the part of that slab which the camera sees.
    float NearestSeen = 0;
    std::optional<Vec2> SceneHeights;
    /// Only remembered: no shader reads the scene's depth.
    bool RendersDepthTexture = false;

private:
    float Lean() const;
    /// The planes that `NearestSeen` and `SceneHeights` allow, within `NearClip` and `FarClip`.
    Vec2 DrawnPlanes() const;
    Mat4 Projection(Vec2 planes) const;
    Mat4 WorldToCamera() const;

    std::optional<Mat4> _projection;
};

}  // namespace engine
