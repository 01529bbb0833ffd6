/*
 * Counts frames and, once m_UpdateShowDeltaTime has passed, turns the count into a rate that is
 * drawn until the next measurement.
 */
#include "game/Fps_Display.h"

#include "engine/core/Application.h"
#include "engine/widgets/DebugLabel.h"

using namespace engine;

void Fps_Display::Start() {
    m_LastUpdateShowTime = App().Time.Real;
}

void Fps_Display::Update() {
    if (!bOpenFPSDisplay) return;
    ++m_FrameUpdate;
    if (const double elapsed = App().Time.Real - m_LastUpdateShowTime; elapsed >= m_UpdateShowDeltaTime) {
        // Divides by the time really elapsed, not the nominal period: 7 frames in 0.112 s give
        // 62.5. The exchange also restarts the count.
        m_FPS = static_cast<float>(std::exchange(m_FrameUpdate, 0) / elapsed);
        m_LastUpdateShowTime = App().Time.Real;
    }
    DrawDebugLabel({{0, 120}, {200, 320}}, fmt::format("FPS：{:.1f}", m_FPS), fontsize, fontcolor);
}
