#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// Writes the measured frame rate in a corner of the screen. The setting "switch.Fps_Display" puts it in the scene.
class Fps_Display : public engine::Component {
public:
    void Start() override;
    void Update() override;

    engine::Color fontcolor = engine::kBlack;
    float fontsize = 40;
    float m_UpdateShowDeltaTime = 0.1f;
    bool bOpenFPSDisplay = true;
    float m_FPS = 0;

private:
    int m_FrameUpdate = 0;
    double m_LastUpdateShowTime = 0;
};
