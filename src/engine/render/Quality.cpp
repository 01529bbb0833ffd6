#include "engine/render/Quality.h"

#include <string_view>

#include <GLES3/gl3.h>

#include "engine/core/Application.h"

namespace engine {
namespace {

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

Quality::Quality() {
    const std::string wanted = App().Settings.Text("render.quality");
    if (wanted == "high" || (wanted != "low" && !IsSoftwareRenderer())) return;
    // In software, four samples to a pixel cost three times what a picture half as large again does.
    Samples = 0;
    Oversize = 1.5f;
    ShadowMapSize = 1024;
    BlursShadows = false;
}

void SmoothingGovernor::Observe(float frameSeconds, int targetRate) {
    constexpr float kWeightOfOneFrame = 0.02f;
    constexpr float kOverload = 1.1f;
    constexpr float kCalmSeconds = 10;
    _load = glm::mix(_load, frameSeconds * targetRate, kWeightOfOneFrame);
    _calmOwed = _load > kOverload ? kCalmSeconds : _calmOwed - frameSeconds;
}

}  // namespace engine
