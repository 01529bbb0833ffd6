#pragma once

namespace engine {

/// How finely the scene is drawn. The setting "render.quality" is "high", "low", or "auto", which is low on a software
/// renderer. Reached through `Shared<Quality>()`, and only while the host can draw.
struct Quality {
    Quality();

    /// Edges are smoothed either by so many samples to a pixel, or by drawing so much larger and shrinking.
    int Samples = 4;
    float Oversize = 1;
    int ShadowMapSize = 2048;
    bool BlursShadows = true;
};

/// Gives smooth edges up while frames take too long, and tries them again after a calm spell.
class SmoothingGovernor {
public:
    void Observe(float frameSeconds, int targetRate);
    bool AllowsSmoothing() const { return _calmOwed <= 0; }

private:
    float _load = 1;  ///< The recent frames' length, as a share of the target's.
    float _calmOwed = 0;
};

}  // namespace engine
