#include "engine/render/Camera.h"

#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/render/Graphics.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Camera*> Running;
};

Vec2 ScreenSize() {
    return App().Host.ScreenSize();
}

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& running = Shared<Cameras>().Running;
    return running.empty() ? nullptr : running.back();
}

Mat4 Camera::ProjectionMatrix() const {
    return _projection ? *_projection : Projection({NearClip, FarClip});
}

Mat4 Camera::Projection(Vec2 planes) const {
    const float aspect = ScreenSize().x / ScreenSize().y;
    if (!Orthographic) return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, planes.x, planes.y);
    const Vec2 half = Vec2(aspect, 1) * OrthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, planes.x, planes.y);
}

/// Each edge of the view's box runs from a corner of the near side at a steady slope in height, so the box's part
/// within the slab starts where the first edge comes down to its top and ends where the last one leaves its bottom.
Vec2 Camera::DrawnPlanes() const {
    constexpr float kMargin = 0.1f;
    const float nearest = std::clamp(NearestSeen, NearClip, FarClip - 1);
    if (!SceneHeights) return {nearest, FarClip};
    const float aspect = ScreenSize().x / ScreenSize().y;
    const Quat rotation = Owner().Rotation();
    const Vec2 spread =
        Orthographic ? Vec2(aspect, 1) * OrthographicSize : Vec2(aspect, 1) * std::tan(glm::radians(FieldOfView) / 2);
    float top = FarClip, bottom = NearClip;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 across = rotation * Vec3(corner * spread, 0);
        const float start = Owner().Position().y + (Orthographic ? across.y : 0);
        const float climb = (rotation * kForward).y + (Orthographic ? 0 : across.y);  // Per unit of depth.
        const float toTop = start <= SceneHeights->y ? 0 : climb < 0 ? (start - SceneHeights->y) / -climb : FarClip;
        const float toBottom = climb < 0 ? (start - SceneHeights->x) / -climb : FarClip;
        top = std::min(top, toTop);
        bottom = std::max(bottom, toBottom);
    }
    const float near = std::clamp(top * (1 - kMargin), nearest, FarClip - 1);
    return {near, std::clamp(bottom * (1 + kMargin), near + 1, FarClip)};
}

/// How far along z each unit of height is moved. A slanted camera shows height by itself, so the lean fades with it.
float Camera::Lean() const {
    constexpr float kFullLean = 0.55f;
    constexpr float kSlantedDescent = 0.8f;
    const float steepness = glm::smoothstep(kSlantedDescent, 1.f, -Owner().Forward().y);
    return kFullLean * steepness * ShaderGlobals().GetFloat("_VertexPosOffset");
}

Mat4 Camera::WorldToCamera() const {
    Mat4 lean(1);
    lean[1].z = Lean();
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position()) * lean;
}

View Camera::CurrentView() const {
    const Quat rotation = Owner().Rotation();
    return {(_projection ? *_projection : Projection(DrawnPlanes())) * WorldToCamera(), rotation * kRight,
            rotation * kUp, rotation * kForward, Lean()};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Mat4 toCamera = glm::inverse(ProjectionMatrix());
    const auto atDepth = [&](float depth) {
        const Vec4 place = toCamera * Vec4(point / ScreenSize() * 2.f - 1.f, depth, 1);
        return Vec3(place) / place.w;
    };
    const Quat rotation = Owner().Rotation();
    const Ray upright{Owner().Position() + rotation * atDepth(-1),
                      Normalized(rotation * (atDepth(0.9f) - atDepth(-1)))};
    if (Lean() == 0 || upright.Direction.y >= 0) return upright;

    // The leaning ray meets the ground at the same point and after the same distance, so a ray's length means the same.
    const float toGround = -upright.Origin.y / upright.Direction.y;
    const Vec3 direction = Normalized(upright.Direction - kForward * (Lean() * upright.Direction.y));
    return {upright.At(toGround) - direction * toGround, direction};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 seen = WorldToCamera() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    return {(Vec2(clip) / clip.w + 1.f) / 2.f * ScreenSize(), seen.z};
}

void Camera::Read(const Json& values, Archive&) {
    ReadMember(values, "FieldOfView", FieldOfView);
    ReadMember(values, "Orthographic", Orthographic);
    ReadMember(values, "OrthographicSize", OrthographicSize);
    ReadMember(values, "NearClip", NearClip);
    ReadMember(values, "FarClip", FarClip);
}

void Camera::OnEnable() {
    Shared<Graphics>();
    Shared<Cameras>().Running.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Shared<Cameras>().Running, this);
}

}  // namespace engine
