#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Morphs the main camera from a perspective projection to an orthographic one, or back.
class Viewchange : public engine::Component {
public:
    void SetMove(float time);
    static engine::Mat4 MatrixLerp(const engine::Mat4& from, const engine::Mat4& to, float fraction);

    void LateUpdate() override;

    float ProjectionChangeTime = 0.5f;

private:
    std::optional<float> _elapsed;
};
