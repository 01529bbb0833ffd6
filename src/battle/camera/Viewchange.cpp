/*
 * Blends the main camera's projection matrix towards that of the other projection kind. `SetMove`
 * arms the blend, and the frame that reaches `ProjectionChangeTime` leaves the camera switched
 * over with its own matrix.
 */
#include "battle/camera/Viewchange.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"

using namespace engine;

void Viewchange::SetMove(float time) {
    ProjectionChangeTime = time;
    _elapsed = 0;
}

Mat4 Viewchange::MatrixLerp(const Mat4& from, const Mat4& to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

void Viewchange::LateUpdate() {
    if (!_elapsed) return;
    Camera& camera = *Camera::Main();
    // Drops the blend set last frame, so that `from` is the camera's own matrix and not a mix.
    camera.ResetProjectionMatrix();
    const Mat4 from = camera.ProjectionMatrix();
    const bool wasOrthographic = std::exchange(camera.Orthographic, !camera.Orthographic);

    *_elapsed += DeltaTime();
    // A time of zero ends here, before the division.
    if (*_elapsed >= ProjectionChangeTime) return _elapsed.reset();
    const Mat4 to = camera.ProjectionMatrix();
    const float progress = *_elapsed / ProjectionChangeTime;
    camera.Orthographic = wasOrthographic;
    // Halfway through, the weight is 0.25 when leaving orthographic and about 0.71 when leaving
    // perspective.
    camera.SetProjectionMatrix(MatrixLerp(from, to, wasOrthographic ? progress * progress : std::sqrt(progress)));
}
