/*
 * Fits an orthographic depth map to what the camera sees and renders the shadow casters into it
 * from the sun. Aim comes first, because Draw and Describe both use the matrix it stores. Draw
 * compares a byte record of its inputs with the previous one and renders only when they differ.
 */
#include "engine/render/ShadowMap.h"

#include <algorithm>
#include <limits>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// Shadows fall on what lies between these heights.
constexpr float kLowest = -2;
constexpr float kHighest = 6;
/// How far toward the sun something may stand and still throw its shadow into view.
constexpr float kCasterReach = 40;

// Follows the ray down to `height`, or to `farthest` when it does not descend. From y = 10 with
// direction y = -0.5, height -2 is 24 away; with `farthest` 20 the point stops at y = 0. The last
// clamp keeps points that stopped early between the two heights.
Vec3 PointAtHeight(const Ray& ray, float height, float farthest) {
    const float distance = ray.Direction.y < 0 ? (height - ray.Origin.y) / ray.Direction.y : farthest;
    Vec3 point = ray.At(std::clamp(distance, 0.f, farthest));
    point.y = std::clamp(point.y, kLowest, kHighest);
    return point;
}

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void ShadowMap::Aim(const Camera& camera, Quat sun, float distance) {
    // The map's sides follow the screen's, which wastes the fewest texels.
    const Vec3 ahead = glm::cross(camera.Owner().Rotation() * kRight, kUp);
    // Looking from the origin makes this a pure rotation, so the margins added below are in world
    // units.
    const Mat4 toSun = glm::lookAtLH(Vec3(0), sun * kForward, ahead);
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ScreenPointToRay(corner * Vec2(App().Host.ScreenSize()));
        for (const float height : {kLowest, kHighest}) {
            const Vec3 point = toSun * Vec4(PointAtHeight(ray, height, std::max(distance, 1.f)), 1);
            low = glm::min(low, point - 1.f);
            high = glm::max(high, point + 1.f);
        }
    }
    // The near side is drawn back toward the sun, so that casters outside the view still land in
    // the map.
    _worldToClip = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - kCasterReach, high.z + kCasterReach) * toSun;
    // The diagonal of one texel in the world: an area of 30 by 40 on 1000 texels gives 50 / 1000 =
    // 0.05.
    _texelWidth = glm::distance(Vec2(low), Vec2(high)) / _size;
}

bool ShadowMap::TakeStock(const DrawList& list) {
    const auto note = [this](const auto* values, std::size_t count = 1) {
        _stock.append(reinterpret_cast<const char*>(values), count * sizeof *values);
    };
    // Swapping before clearing keeps the previous record for the comparison and reuses the memory
    // of both strings.
    _stock.swap(_lastStock);
    _stock.clear();
    note(&_worldToClip);
    for (const Batch* batch : list.Batches()) {
        if (!batch->CastsShadows) continue;
        const unsigned revision = batch->Mesh->Revision();
        note(&batch->Key);
        note(&revision);
        note(batch->Instances().data(), batch->Instances().size());
        // The clock counts only for shadow programs that use it; otherwise its progress alone
        // would force a redraw.
        if (batch->Material->GetShader().Compiled(ShaderPass::Shadow).Has("Time")) note(&App().Time.Game);
    }
    return _stock != _lastStock;
}

void ShadowMap::Draw(const Painter& painter, const DrawList& list, Pass pass) {
    // Bound before the early return, because the colour pass needs the map even when it is not
    // drawn again.
    glActiveTexture(GL_TEXTURE0 + Painter::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glActiveTexture(GL_TEXTURE0);
    if (!TakeStock(list)) return;

    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glViewport(0, 0, _size, _size);
    // Must come before the scissor test is enabled, which would keep the clear away from the rim.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, so that all beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, _size - 2, _size - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that lit surfaces do not shadow themselves.
    glPolygonOffset(1.5f, 8);
    pass.Kind = ShaderPass::Shadow;
    pass.WorldToClip = _worldToClip;
    painter.Paint(list, pass);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Describe(Pass& pass) const {
    // Takes clip space from -1..1 to the 0..1 of texture coordinates and depths; the scale applies
    // first, then the shift.
    pass.WorldToShadow = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * _worldToClip;
    pass.Values.SetVector("ShadowTexel", {1.f / _size, _texelWidth, 0, 0});
}

}  // namespace engine
